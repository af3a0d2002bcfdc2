/*
 * Builds the list of targetable enemies from two borrowed pools. GetAliveEnemies first copies both
 * pools into the caller's vector and then filters and expands it in place, so the pools themselves
 * are never changed.
 */
#include "battle/skills/AliveEnemyList.h"

#include "battle/roles/BaseRole.h"
#include "battle/skills/ISkillTarget.h"

// Only the addresses are kept: the pools must stay alive until they are replaced or cleared.
void AliveEnemyList::SetPools(const Pool* targetEnemyPool, const Pool* backUpEnemyPool) {
    _targetEnemyPool = targetEnemyPool;
    _backUpEnemyPool = backUpEnemyPool;
}

void AliveEnemyList::GetAliveEnemies(std::vector<BaseRole*>& enemies) {
    enemies.clear();
    for (const Pool* pool : {_targetEnemyPool, _backUpEnemyPool})
        if (pool)
            for (const engine::Ref<BaseRole>& enemy : *pool)
                enemies.push_back(enemy.Get());
    // From the last to the first, so that parts appended at the end are not looked at again.
    for (size_t i = enemies.size(); i-- > 0;) {
        BaseRole* enemy = enemies[i];
        if (!enemy || (enemy->ContainsBuffOfType(EnumBuffType::Invisible) &&
                       !enemy->ContainsBuffOfType(EnumBuffType::AntiInvisible))) {
            enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ISkillTarget* target = enemy->AsSkillTarget();
        if (target && target->SkillTargetKind() == EnumSkillTargetKind::Compound) {
            // With A, a compound C and B, C is erased and its parts p1 and p2 are appended, giving
            // A, B, p1, p2; the loop goes on at A. The parts therefore skip the hidden check
            // above.
            enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
            const size_t before = enemies.size();
            target->AppendTargetParts(enemies);
            // A part already gone is no target.
            for (size_t part = enemies.size(); part-- > before;)
                if (!enemies[part])
                    enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(part));
        }
    }
}
