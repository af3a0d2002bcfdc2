#pragma once
#include "battle/control/EnumBattleType.h"
#include "battle/skills/EnumTargetType.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

class ISkillCaster;
struct BulletTemplate;
namespace engine {
class Transform;
}

// Which way a projectile leaves a muzzle. The player aims at the nearest living enemy in the
// bullet's range. Enemies and bosses on the ground shoot along the muzzle or, for BulletToFace,
// at the player; in the air they aim past the player, at one of the two tangents of a small
// circle around it (mostly the first, 4 times in 10 the other unless a story scene runs).
// Every other caster shoots along its muzzle.
class SkillAim {
public:
    static constexpr float AIR_AIM_RADIUS = 1.27f;
    static constexpr float RAD_TO_DEG = 57.29578f;
    // Shorter directions count as none.
    static constexpr float MIN_DIRECTION = 0.00001f;

    // Degrees about the view axis.
    static float AngleOf(engine::Vector2 direction);
    // Unit direction from one point to another; zero when they (nearly) meet.
    static engine::Vector2 Direction(engine::Vector2 from, engine::Vector2 to);
    // A tangent point on the circle seen from the point: the one before the centre's direction
    // turned back, or the other. False (and nothing written) when the point is inside or on it.
    static bool TangentPoint(engine::Vector2 centre, float radius, engine::Vector2 point, bool otherSide,
                             engine::Vector2& tangent);

    // The projectile's rotation for this muzzle in a battle of that type; false when it keeps
    // its own.
    static bool ProjectileRotation(ISkillCaster* caster, EnumTargetType targetType, EnumBattleType battleType,
                                   const BulletTemplate& bullet, const engine::Transform& muzzle,
                                   engine::Quaternion& rotation);

private:
    static engine::Quaternion AboutViewAxis(float degrees);
    static bool AimInTheAir(engine::Vector2 muzzle, engine::Quaternion& rotation);
};
