#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer names (0..31) and which layers collide. Every pair collides unless turned off.
// Settings: "physics2d.layers" {"Name": number, ...} names layers on top of the defaults, and
// "physics2d.ignoredCollisions" [["A", "B"], [10, 12], ...] turns pairs off (names or numbers).
class PhysicsLayers {
public:
    static constexpr int COUNT = 32;
    static constexpr const char* LAYERS_KEY = "physics2d.layers";
    static constexpr const char* IGNORED_KEY = "physics2d.ignoredCollisions";

    PhysicsLayers();
    // Back to the default names and a full matrix.
    void Reset();
    // Applies the settings on top of the defaults; bad entries are logged and skipped.
    void LoadSettings();

    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed or out-of-range layer.
    std::string_view LayerToName(int layer) const;
    void SetLayerName(int layer, std::string name);
    // Bits of the named layers; an unknown name is logged and adds nothing.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    // Bits of the layers that collide with `layer`.
    uint32_t CollisionMask(int layer) const;

    static bool IsValid(int layer) { return layer >= 0 && layer < COUNT; }

private:
    std::array<std::string, COUNT> _names;
    std::array<uint32_t, COUNT> _matrix;
};

} // namespace engine
