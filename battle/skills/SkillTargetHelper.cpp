/*
 * Answers target queries by filling one shared list with the living enemies and choosing from it.
 * The nearest-target query only scans the list, while the random draw uses it up. The contents
 * therefore last for a single query, and each one that needs them fills the list again.
 */
#include "battle/skills/SkillTargetHelper.h"

#include <algorithm>
#include <cmath>

#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/AliveEnemyList.h"
#include "battle/skills/ISkillTarget.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace {

// An enemy that offers no ISkillTarget counts as a single target.
EnumSkillTargetKind KindOf(const BaseRole* enemy) {
    const ISkillTarget* target = enemy->AsSkillTarget();
    return target ? target->SkillTargetKind() : EnumSkillTargetKind::Single;
}

BaseRole* RandomSibling(const BaseRole* group) {
    ISkillTarget* target = group->AsSkillTarget();
    return target ? target->GetRandomSibling() : nullptr;
}

} // namespace

std::vector<BaseRole*>& SkillTargetHelper::Scratch() {
    static std::vector<BaseRole*> enemies;
    return enemies;
}

BaseRole* SkillTargetHelper::GetClosestTarget(EnumSideType side, engine::Vector3 myPosition,
                                              float maxDistance, const BaseRole* exception) {
    // The enemy side is answered before range and exception are looked at, so neither applies to
    // it.
    if (side == EnumSideType::Enemy)
        return PlayerModule::GetPlayerEntity();
    std::vector<BaseRole*>& enemies = Scratch();
    AliveEnemyList::GetAliveEnemies(enemies);
    BaseRole* closest = nullptr;
    float closest2 = 0;
    // Squares compared: tracing projectiles ask this of every enemy.
    const float limit2 = maxDistance * std::fabs(maxDistance);
    for (BaseRole* enemy : enemies) {
        if (enemy == exception)
            continue;
        const float distance2 = (enemy->GetTransform().Position().XY() - myPosition.XY()).SqrLength();
        // The limit keeps the sign of maxDistance: -3 gives -9, which no squared distance meets,
        // where a plain square would allow 9.
        if (distance2 <= limit2 && (!closest || distance2 < closest2)) {
            closest = enemy;
            closest2 = distance2;
        }
    }
    // A group competes with its own position; only the winner is exchanged for a member, and the
    // result is null if it offers none.
    if (closest && KindOf(closest) == EnumSkillTargetKind::Group)
        return RandomSibling(closest);
    return closest;
}

void SkillTargetHelper::GetRandomTargets(int targetCount, std::vector<BaseRole*>& targets) {
    targets.clear();
    std::vector<BaseRole*>& enemies = Scratch();
    AliveEnemyList::GetAliveEnemies(enemies);
    const size_t wanted =
        static_cast<size_t>(std::max(0, std::min(targetCount, static_cast<int>(enemies.size()))));
    // The loop tests the size only after adding, so without this return a count of 0 could still
    // yield a target.
    if (wanted == 0)
        return;
    while (!enemies.empty()) {
        const int index = engine::Random::Global().Range(0, static_cast<int>(enemies.size()));
        BaseRole* enemy = enemies[static_cast<size_t>(index)];
        // Removed whatever its kind, so no enemy is drawn twice and the loop ends even if only
        // buildings are left.
        enemies.erase(enemies.begin() + index);
        switch (KindOf(enemy)) {
        case EnumSkillTargetKind::Building:
            // Goes on with the while loop, not the switch; nothing was added, so the size test can
            // be skipped.
            continue;
        case EnumSkillTargetKind::Group:
            if (BaseRole* sibling = RandomSibling(enemy))
                targets.push_back(sibling);
            break;
        default:
            targets.push_back(enemy);
            break;
        }
        if (targets.size() >= wanted)
            return;
    }
}
