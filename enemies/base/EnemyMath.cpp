/*
 * Computes headings and partial turns about the view axis, TurnToward blending the current
 * rotation with HeadingTo's angle, and gathers named transforms depth first.
 */
#include "enemies/base/EnemyMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

float EnemyMath::HeadingTo(engine::Vector3 from, engine::Vector3 to, bool mirrored) {
    // A target straight above gives 90 degrees, or 270 when mirrored.
    return Degrees(std::atan2(to.y - from.y, to.x - from.x)) + (mirrored ? 180.0f : 0.0f);
}

engine::Quaternion EnemyMath::Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so a negative dot flips b's sign to avoid blending the long
    // way round.
    const float s = dot < 0 ? -1.0f : 1.0f;
    const engine::Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t,
                               a.z + (s * b.z - a.z) * t, a.w + (s * b.w - a.w) * t};
    return q.Normalized();
}

void EnemyMath::TurnToward(engine::Transform& transform, engine::Vector3 target, bool mirrored,
                           float factor) {
    const float heading = HeadingTo(transform.Position(), target, mirrored);
    transform.SetRotation(Nlerp(transform.Rotation(), engine::Quaternion::Euler(0, 0, heading), factor));
}

void EnemyMath::CollectNamed(engine::SceneObject* root, std::string_view name, bool activeOnly,
                             std::vector<engine::Transform*>& out) {
    // With activeOnly, an inactive object cuts off its whole subtree, active children included.
    if (!root || (activeOnly && !root->ActiveSelf()))
        return;
    if (root->Name() == name)
        out.push_back(&root->GetTransform());
    for (engine::SceneObject* child : root->Children())
        CollectNamed(child, name, activeOnly, out);
}
