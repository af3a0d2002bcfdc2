// Layer placeholder until its first module lands.
namespace enemies_layer {
int Placeholder() { return 0; }
} // namespace enemies_layer
