/*
 * Turns the live enemies into Sightings a bot can choose from. LookAround fetches the live list
 * and captures the view once, leaves out buildings, opens groups into their members and passes
 * each enemy to See, which fills in its body, reach, speed and visibility. HurtSeconds then works
 * from those values, and distances are taken in the x-y plane.
 */
#include "tools/autoplay/EnemySight.h"

#include <algorithm>
#include <cmath>

#include "battle/roles/BaseEnemy.h"
#include "battle/roles/BaseRole.h"
#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/ISkillTarget.h"
#include "battle/world/FlyFrame.h"
#include "enemies/formations/GroupEnemy.h"
#include "enemies/formations/SiblingEnemy.h"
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

bool IsBuilding(const BaseRole& enemy) {
    const ISkillTarget* kind = enemy.AsSkillTarget();
    return kind && kind->SkillTargetKind() == EnumSkillTargetKind::Building;
}

Sighting See(const BaseRole& enemy, const FlyFrame& frame) {
    Sighting seen;
    seen.role = &enemy;
    seen.centre = enemy.GetTransform().Position();
    engine::SceneObject* body = enemy.GetSceneObject()->FindDeep(HIT_COLLIDER);
    // Without a hit collider the centre stays at the enemy's position and extraBody at 0, so it
    // counts as small.
    if (engine::Collider2D* collider = body ? body->GetComponent<engine::Collider2D>() : nullptr) {
        const engine::Bounds bounds = collider->GetBounds();
        seen.centre = {bounds.Center().x, bounds.Center().y, 0};
        // A half width of 1.0 gives 0.4 extra; one of 0.5 gives 0.
        seen.extraBody = std::max(0.0f, bounds.Extents().x - SMALL_BODY);
    }
    const auto* kind = dynamic_cast<const BaseEnemy*>(&enemy);
    // An enemy with no template row keeps the defaults: no reach, speed 1, not a walker.
    if (const EnemyTemplate* row = kind ? kind->GetEnemyTemplate() : nullptr) {
        seen.shotReach = row->Distance;
        // The lower bound also keeps the division in HurtSeconds away from zero.
        seen.speed = std::max(row->SPD, SLOWEST);
        seen.walker = row->EnemyType == GROUND_KIND;
    }
    const engine::Vector2 margin{SCREEN_MARGIN, SCREEN_MARGIN};
    // With no camera every enemy counts as on screen. Otherwise the view is drawn in by the margin
    // on each side, and the body's centre, not its edge, must lie inside.
    seen.onScreen = !frame.HasCamera ||
                    engine::Bounds{frame.View.Min + margin, frame.View.Max - margin}.Contains(seen.centre.XY());
    return seen;
}

} // namespace

float Sighting::HurtSeconds(engine::Vector3 player) const {
    // At distance 8 with a reach of 5 and a speed of 2 this gives 1.5 s; an enemy already within
    // reach gives 0.
    return std::max(0.0f, Distance(player, centre) - shotReach) / speed;
}

void LookAround(std::vector<BaseRole*>& alive, std::vector<Sighting>& seen) {
    AliveEnemyList::GetAliveEnemies(alive);
    const FlyFrame frame = FlyFrame::Capture(0);
    // Cleared on each call, so a caller can reuse the vector without old sightings staying in it.
    seen.clear();
    for (BaseRole* enemy : alive) {
        const auto* group = dynamic_cast<const GroupEnemy*>(enemy);
        if (!group) {
            if (!IsBuilding(*enemy))
                seen.push_back(See(*enemy, frame));
            continue;
        }
        // A member's reference can be empty and a member can die before its group does, so both
        // are checked here.
        for (const auto& member : group->Siblings())
            if (SiblingEnemy* live = member.Get(); live && !live->IsDead())
                seen.push_back(See(*live, frame));
    }
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    // Height in z is ignored.
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace autoplay::sight
