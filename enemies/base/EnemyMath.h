#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

// The small pieces of geometry every enemy and boss moves by.
class EnemyMath {
public:
    static constexpr float PI = 3.14159265358979f;

    static float Degrees(float radians) { return radians * 180.0f / PI; }
    // The heading from `from` to `to` in degrees about the view axis, +180 when mirrored.
    static float HeadingTo(engine::Vector3 from, engine::Vector3 to, bool mirrored);
    // Normalised linear interpolation, the shorter way round; t is clamped to 0..1.
    static engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t);
    // Turns the transform toward the heading to the target by the factor.
    static void TurnToward(engine::Transform& transform, engine::Vector3 target, bool mirrored, float factor);
    // The object's own transform and its descendants named exactly `name`, in hierarchy order.
    static void CollectNamed(engine::SceneObject* root, std::string_view name, bool activeOnly,
                             std::vector<engine::Transform*>& out);
};
