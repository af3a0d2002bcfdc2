// Layer placeholder until its first module lands.
namespace battle_layer {
int Placeholder() { return 0; }
} // namespace battle_layer
