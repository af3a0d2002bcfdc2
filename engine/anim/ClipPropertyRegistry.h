#pragma once
#include <string_view>

namespace engine {

class SceneObject;

// Names of the properties an animation clip can key, each with the function that writes it.
// Built in: "localPosition.x|y|z" (also "position.x|y|z", the local position),
// "localScale.x|y|z", "rotation.x|y|z" (also "localEulerAngles.x|y|z", local Euler degrees)
// and "active" (on above 0.5). Other facilities add theirs, e.g. the UI toolkit's "alpha" and the renderer's "spriteAlpha".
class ClipPropertyRegistry {
public:
    using Setter = void (*)(SceneObject& target, float value);

    // Adds or replaces a property.
    static void Register(std::string_view property, Setter setter);
    // Null when unknown.
    static Setter Find(std::string_view property);
};

} // namespace engine
