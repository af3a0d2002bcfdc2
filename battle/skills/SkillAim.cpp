/*
 * Turns a muzzle, a caster kind and a battle type into a projectile rotation about the z axis.
 * ProjectileRotation picks the rule, AimInTheAir handles enemies and bosses off the ground, and
 * the small vector helpers do the geometry. A false result leaves the caller's rotation untouched.
 */
#include "battle/skills/SkillAim.h"

#include <cmath>

#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/ISkillCasterKind.h"
#include "battle/skills/SkillHooks.h"
#include "battle/skills/SkillTargetHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/config/BulletTemplate.h"

namespace {

EnumCasterKind KindOf(ISkillCaster* caster) {
    // A cross-cast between two separate interfaces; a null caster or one without a kind gives
    // Undefined and so shoots along its muzzle.
    const auto* kind = dynamic_cast<const ISkillCasterKind*>(caster);
    return kind ? kind->CasterKind() : EnumCasterKind::Undefined;
}

} // namespace

float SkillAim::AngleOf(engine::Vector2 direction) {
    // A zero direction gives 0 degrees, along the x axis.
    return std::atan2(direction.y, direction.x) * RAD_TO_DEG;
}

engine::Vector2 SkillAim::Direction(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 delta = to - from;
    const float length = delta.Length();
    return length > MIN_DIRECTION ? delta / length : engine::Vector2{};
}

bool SkillAim::TangentPoint(engine::Vector2 centre, float radius, engine::Vector2 point, bool otherSide,
                            engine::Vector2& tangent) {
    const engine::Vector2 out = point - centre;
    const float distance = out.Length();
    // Keeps radius / distance below 1, where acos gives a real angle, and rules out a zero
    // distance.
    if (distance <= radius)
        return false;
    const float heading = std::atan2(out.y, out.x);
    // Centre, tangent point and outside point form a right triangle with the right angle at the
    // tangent. For radius 1 and a point 2 to the right of the centre, the spread is acos(0.5) = 60
    // degrees, so the tangents lie at -60 and, for otherSide, +60.
    const float spread = std::acos(radius / distance);
    const float angle = otherSide ? heading + spread : heading - spread;
    tangent = centre + engine::Vector2{std::cos(angle), std::sin(angle)} * radius;
    return true;
}

engine::Quaternion SkillAim::AboutViewAxis(float degrees) {
    return engine::Quaternion::Euler(0, 0, degrees);
}

bool SkillAim::ProjectileRotation(ISkillCaster* caster, EnumTargetType targetType, EnumBattleType battleType,
                                  const BulletTemplate& bullet, const engine::Transform& muzzle,
                                  engine::Quaternion& rotation) {
    const engine::Vector3 from = muzzle.Position();
    switch (KindOf(caster)) {
    case EnumCasterKind::Player:
        if (const BaseRole* target =
                SkillTargetHelper::GetClosestTarget(EnumSideType::Player, from, bullet.Range, nullptr)) {
            rotation = AboutViewAxis(AngleOf((target->GetTransform().Position() - from).XY()));
            return true;
        }
        // With no enemy in range the player's shot takes the muzzle's rotation below.
        break;
    case EnumCasterKind::NormalEnemy:
    case EnumCasterKind::Boss:
        // Every battle type other than Ground takes the air rule, whatever the target type.
        if (battleType != EnumBattleType::Ground)
            return AimInTheAir(from.XY(), rotation);
        if (targetType == EnumTargetType::BulletToFace)
            rotation =
                AboutViewAxis(AngleOf(Direction(from.XY(), GameControlModule::PlayerCenterPosition())));
        else
            rotation = AboutViewAxis(AngleOf(muzzle.Right().XY()));
        return true;
    default:
        break;
    }
    rotation = muzzle.Rotation();
    return true;
}

bool SkillAim::AimInTheAir(engine::Vector2 muzzle, engine::Quaternion& rotation) {
    const engine::Vector2 centre = GameControlModule::PlayerCenterPosition();
    engine::Vector2 aim;
    if (!TangentPoint(centre, AIR_AIM_RADIUS, muzzle, false, aim)) {
        engine::Log::Info("Given point is inside or on the circle.");
        return false;
    }
    // The draw is made only when no story runs. This second call cannot fail, because the same
    // circle and point have just passed the distance test.
    if (!SkillHooks::StoryRunning() && engine::Random::Global().Range(0, 10) > 5)
        TangentPoint(centre, AIR_AIM_RADIUS, muzzle, true, aim);
    rotation = AboutViewAxis(AngleOf(Direction(muzzle, aim)));
    return true;
}
