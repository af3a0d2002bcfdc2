// Layer placeholder until its first module lands.
namespace flow_layer {
int Placeholder() { return 0; }
} // namespace flow_layer
