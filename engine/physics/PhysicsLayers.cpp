/*
 * Holds the names of the 32 physics layers and a matrix of which layers collide, one row of bits
 * per layer. Everything starts from built-in names with all pairs colliding; LoadSettings then
 * applies names and ignored pairs from the settings. SetCollision writes both rows of a pair, so
 * the answer does not depend on the order of the layers. Bad settings entries are logged and
 * skipped, leaving the rest in force.
 */
#include "engine/physics/PhysicsLayers.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {

struct DefaultLayer {
    int layer;
    const char* name;
};
// Layers the game's content refers to by name; 11 (projectile blockers) goes by number.
constexpr DefaultLayer DEFAULT_LAYERS[] = {
    {0, "Default"}, {8, "MoveBlocker"}, {9, "CameraBlocker"}, {10, "HitCollider"}};

// Accepts a layer as a number or a name. Any other type, an unknown name or a number out of range
// ends as -1, which the caller must check before using it as an index.
int ResolveLayer(const PhysicsLayers& layers, const nlohmann::json& v, const char* key, size_t index) {
    int layer = -1;
    if (v.is_number_integer())
        layer = v.get<int>();
    if (v.is_string())
        layer = layers.NameToLayer(v.get<std::string>());
    if (!PhysicsLayers::IsValid(layer))
        Log::Error(std::string("settings \"") + key + "\" entry " + std::to_string(index) + ": " + v.dump() +
                   " is not a layer name or a number 0-31");
    return PhysicsLayers::IsValid(layer) ? layer : -1;
}

} // namespace

PhysicsLayers::PhysicsLayers() {
    Reset();
}

void PhysicsLayers::Reset() {
    for (auto& n : _names)
        n.clear();
    for (const DefaultLayer& d : DEFAULT_LAYERS)
        _names[static_cast<size_t>(d.layer)] = d.name;
    // All bits set: every layer collides with every layer, itself included.
    _matrix.fill(0xFFFFFFFFu);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty())
        return -1;
    for (int i = 0; i < COUNT; ++i)
        if (_names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

// The view points into the stored name, so it must not be kept across a rename or Reset.
std::string_view PhysicsLayers::LayerToName(int layer) const {
    return IsValid(layer) ? std::string_view(_names[static_cast<size_t>(layer)]) : std::string_view();
}

// Naming a layer can take the name from another: giving "MoveBlocker" to 12 leaves 8 unnamed. The
// clearing comes before the assignment, so setting a layer's present name again keeps it.
void PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (!IsValid(layer)) {
        Log::Error("physics layer " + std::to_string(layer) + " is outside 0-31");
        return;
    }
    // A name belongs to one layer only.
    for (auto& n : _names)
        if (n == name)
            n.clear();
    _names[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("unknown physics layer \"" + std::string(name) + "\"");
            continue;
        }
        // Layers 0 and 8 give 1 + 256 = 257.
        mask |= 1u << layer;
    }
    return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) {
        Log::Error("physics layer pair " + std::to_string(a) + ", " + std::to_string(b) + " is outside 0-31");
        return;
    }
    // For layers 8 and 10 this changes bit 10 of row 8 and bit 8 of row 10. With a equal to b both
    // references are the same row and the same bit is written twice.
    auto& ra = _matrix[static_cast<size_t>(a)];
    auto& rb = _matrix[static_cast<size_t>(b)];
    if (collide) {
        ra |= 1u << b;
        rb |= 1u << a;
    } else {
        ra &= ~(1u << b);
        rb &= ~(1u << a);
    }
}

bool PhysicsLayers::Collides(int a, int b) const {
    ENGINE_ASSERT(IsValid(a) && IsValid(b), "physics layer outside 0-31");
    // The range checks come first so that a bad layer answers false without reaching the matrix.
    // The shift binds before the &, leaving just b's bit.
    return IsValid(a) && IsValid(b) && (_matrix[static_cast<size_t>(a)] >> b & 1u) != 0;
}

uint32_t PhysicsLayers::CollisionMask(int layer) const {
    ENGINE_ASSERT(IsValid(layer), "physics layer outside 0-31");
    return IsValid(layer) ? _matrix[static_cast<size_t>(layer)] : 0u;
}

void PhysicsLayers::LoadSettings() {
    // Starting from the defaults means a second load replaces the first instead of adding to it.
    Reset();
    if (Settings::Has(LAYERS_KEY)) {
        auto parsed = ParseJson(Settings::GetString(LAYERS_KEY), LAYERS_KEY);
        // Text that fails to parse becomes a null value, which the type check below reports, and
        // the default names stay.
        const nlohmann::json layers = parsed ? std::move(parsed).Value() : nlohmann::json();
        if (!layers.is_object()) {
            Log::Error(std::string("settings \"") + LAYERS_KEY + "\": expected {\"name\": layer, ...}");
        } else {
            for (auto& [name, value] : layers.items()) {
                if (!value.is_number_integer() || !IsValid(value.get<int>())) {
                    Log::Error(std::string("settings \"") + LAYERS_KEY + "\" layer \"" + name +
                               "\": expected a number 0-31");
                    continue;
                }
                // A name given here replaces the layer's default one, so content using the old
                // name no longer resolves.
                SetLayerName(value.get<int>(), name);
            }
        }
    }
    // Read after the names, because a pair may refer to layers by names just set.
    if (Settings::Has(IGNORED_KEY)) {
        auto parsed = ParseJson(Settings::GetString(IGNORED_KEY), IGNORED_KEY);
        const nlohmann::json pairs = parsed ? std::move(parsed).Value() : nlohmann::json();
        if (!pairs.is_array()) {
            Log::Error(std::string("settings \"") + IGNORED_KEY + "\": expected [[layer, layer], ...]");
            return;
        }
        for (size_t i = 0; i < pairs.size(); ++i) {
            const auto& p = pairs[i];
            if (!p.is_array() || p.size() != 2) {
                Log::Error(std::string("settings \"") + IGNORED_KEY + "\" entry " + std::to_string(i) +
                           ": expected [layer, layer]");
                continue;
            }
            int a = ResolveLayer(*this, p[0], IGNORED_KEY, i);
            int b = ResolveLayer(*this, p[1], IGNORED_KEY, i);
            // Both sides are resolved first, so each bad one is logged; the pair is ignored only
            // if both are valid.
            if (a >= 0 && b >= 0)
                SetCollision(a, b, false);
        }
    }
}

} // namespace engine
