#include "tools/autoplay/EnemySight.h"

#include <algorithm>
#include <cmath>

#include "battle/roles/BaseEnemy.h"
#include "battle/roles/BaseRole.h"
#include "battle/skills/ISkillTarget.h"
#include "battle/world/FlyFrame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/config/EnemyTemplate.h"

namespace autoplay::sight {

namespace {

constexpr const char* HIT_COLLIDER = "HitCollider";
// Half the width of the biggest of the small enemies.
constexpr float SMALL_BODY = 0.6f;
constexpr float SCREEN_MARGIN = 0.3f;
// An enemy that stands still is still met at this speed, as the craft comes to it.
constexpr float SLOWEST = 0.3f;
// The enemy table's kind of the enemies that walk the road.
constexpr int GROUND_KIND = 2;

engine::Collider2D* Body(const BaseRole& enemy) {
    engine::SceneObject* body = enemy.GetSceneObject()->FindDeep(HIT_COLLIDER);
    return body ? body->GetComponent<engine::Collider2D>() : nullptr;
}

const EnemyTemplate* Row(const BaseRole& enemy) {
    const auto* kind = dynamic_cast<const BaseEnemy*>(&enemy);
    return kind ? kind->GetEnemyTemplate() : nullptr;
}

} // namespace

engine::Vector3 BodyCentre(const BaseRole& enemy) {
    engine::Collider2D* body = Body(enemy);
    if (!body)
        return enemy.GetTransform().Position();
    const engine::Vector2 centre = body->GetBounds().Center();
    return {centre.x, centre.y, 0};
}

float ExtraBody(const BaseRole& enemy) {
    engine::Collider2D* body = Body(enemy);
    return body ? std::max(0.0f, body->GetBounds().Extents().x - SMALL_BODY) : 0;
}

float ShotReach(const BaseRole& enemy) {
    const EnemyTemplate* row = Row(enemy);
    return row ? row->Distance : 0;
}

float Speed(const BaseRole& enemy) {
    const EnemyTemplate* row = Row(enemy);
    return row ? std::max(row->SPD, SLOWEST) : 1.0f;
}

bool IsBuilding(const BaseRole& enemy) {
    const auto* kind = dynamic_cast<const ISkillTarget*>(&enemy);
    return kind && kind->SkillTargetKind() == EnumSkillTargetKind::Building;
}

bool IsWalker(const BaseRole& enemy) {
    const EnemyTemplate* row = Row(enemy);
    return row && row->EnemyType == GROUND_KIND;
}

float HurtSeconds(const BaseRole& enemy, engine::Vector3 player) {
    return std::max(0.0f, Distance(player, BodyCentre(enemy)) - ShotReach(enemy)) / Speed(enemy);
}

bool OnScreen(engine::Vector3 at) {
    const FlyFrame frame = FlyFrame::Capture(0);
    if (!frame.HasCamera)
        return true;
    const engine::Vector2 margin{SCREEN_MARGIN, SCREEN_MARGIN};
    return engine::Bounds{frame.View.Min + margin, frame.View.Max - margin}.Contains(at.XY());
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace autoplay::sight
