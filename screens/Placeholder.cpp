// Layer placeholder until its first module lands.
namespace screens_layer {
int Placeholder() { return 0; }
} // namespace screens_layer
