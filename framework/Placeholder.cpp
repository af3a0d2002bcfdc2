// Layer placeholder until its first module lands.
namespace framework_layer {
int Placeholder() { return 0; }
} // namespace framework_layer
