// Layer placeholder until its first module lands.
namespace services_layer {
int Placeholder() { return 0; }
} // namespace services_layer
