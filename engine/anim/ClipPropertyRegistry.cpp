/*
 * Maps property names to plain functions that write one float to a scene object. One table, filled
 * with the built-in names on first use, serves both Register and Find, which scan it in order. The
 * animator looks a setter up when it binds a clip and keeps the pointer, so a later replacement
 * takes effect at the next bind.
 */
#include "engine/anim/ClipPropertyRegistry.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// The axis is fixed at compile time, so each component becomes its own plain function that fits
// the Setter pointer type. Values other than 0 and 1 select z.
template <int AXIS> void SetAxis(Vector3& v, float value) {
    if constexpr (AXIS == 0)
        v.x = value;
    else if constexpr (AXIS == 1)
        v.y = value;
    else
        v.z = value;
}

// Reads the whole vector, changes one component and writes it back, so separate x, y and z curves
// can drive one object without overwriting each other.
template <int AXIS> void LocalPosition(SceneObject& o, float value) {
    Vector3 p = o.GetTransform().LocalPosition();
    SetAxis<AXIS>(p, value);
    o.GetTransform().SetLocalPosition(p);
}

template <int AXIS> void LocalScale(SceneObject& o, float value) {
    Vector3 s = o.GetTransform().LocalScale();
    SetAxis<AXIS>(s, value);
    o.GetTransform().SetLocalScale(s);
}

template <int AXIS> void LocalEuler(SceneObject& o, float value) {
    Vector3 e = o.GetTransform().LocalEulerAngles();
    SetAxis<AXIS>(e, value);
    o.GetTransform().SetLocalEulerAngles(e);
}

// Exactly 0.5 counts as off. SetActive is called only on a change, because a clip writes this
// value every time it is sampled.
void Active(SceneObject& o, float value) {
    bool on = value > 0.5f;
    if (o.ActiveSelf() != on)
        o.SetActive(on);
}

using Table = std::vector<std::pair<std::string, ClipPropertyRegistry::Setter>>;

// A function-local static is built on the first call, so Register also works from the initialisers
// of other source files, whatever their order.
Table& Entries() {
    static Table table = {
        {"localPosition.x", LocalPosition<0>}, {"localPosition.y", LocalPosition<1>},
        {"localPosition.z", LocalPosition<2>}, {"position.x", LocalPosition<0>},
        {"position.y", LocalPosition<1>},      {"position.z", LocalPosition<2>},
        {"localScale.x", LocalScale<0>},       {"localScale.y", LocalScale<1>},
        {"localScale.z", LocalScale<2>},       {"rotation.x", LocalEuler<0>},
        {"rotation.y", LocalEuler<1>},         {"rotation.z", LocalEuler<2>},
        {"localEulerAngles.x", LocalEuler<0>}, {"localEulerAngles.y", LocalEuler<1>},
        {"localEulerAngles.z", LocalEuler<2>}, {"active", Active},
    };
    return table;
}

} // namespace

// Aliases are separate entries: replacing "position.x" leaves "localPosition.x" with its old
// setter.
void ClipPropertyRegistry::Register(std::string_view property, Setter setter) {
    for (auto& [name, existing] : Entries()) {
        if (name == property) {
            existing = setter;
            return;
        }
    }
    Entries().emplace_back(std::string(property), setter);
}

ClipPropertyRegistry::Setter ClipPropertyRegistry::Find(std::string_view property) {
    for (const auto& [name, setter] : Entries())
        if (name == property)
            return setter;
    return nullptr;
}

} // namespace engine
