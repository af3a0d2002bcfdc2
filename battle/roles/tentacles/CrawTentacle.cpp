/*
 * Lets a leg seize an enemy and use it as a weapon. A hit reported to ReceiveDamageInfo first
 * kills whatever is held, then may pass the new target to Crawl, which hangs it on the leg. From
 * then on UpdateSkill checks on each tick what the held enemy touches and trades damage through
 * CollisionOnOtherEnemy. The shared state is _crawledEnemy: while it is set, the pose is frozen
 * and the skills are ticked with false. The hold ends when the enemy dies, on the next hit or in
 * TerminateSkill.
 */
#include "battle/roles/tentacles/CrawTentacle.h"

#include <array>

#include "battle/buffs/EnumBuffType.h"
#include "battle/buffs/IBuffTarget.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/roles/tentacles/ICrawlableEnemy.h"
#include "battle/skills/SkillHelper.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"

namespace {

bool IsNormalEnemy(BaseEnemy* enemy) {
    const IBuffTarget* target = enemy->GetBuffTarget();
    return target && target->IsNormalEnemy();
}

// AntiInvisible cancels Invisible: a role with both counts as visible and can be smashed.
bool IsHidden(const BaseRole& role) {
    return role.ContainsBuffOfType(EnumBuffType::Invisible) &&
           !role.ContainsBuffOfType(EnumBuffType::AntiInvisible);
}

} // namespace

BaseEnemy* CrawTentacle::CrawledEnemy() const {
    return _crawledEnemy.Get();
}

void CrawTentacle::Initialize(const EquippedTentacle& tentacleInfo, float angle) {
    TentacleEntity::Initialize(tentacleInfo, angle);
    _crawledEnemy = nullptr;
    _crawledPos = GetSceneObject()->FindDeep(CRAWLED_POS);
}

// Only drops the reference; unlike TerminateSkill, it does not kill the held enemy.
void CrawTentacle::Deinitialize() {
    TentacleEntity::Deinitialize();
    _crawledEnemy = nullptr;
}

void CrawTentacle::UpdateByModule() {
    if (IsPaused())
        return;
    // The hold keeps its pose.
    if (!_crawledEnemy)
        TickAnimation();
    UpdateSkill();
}

void CrawTentacle::UpdateSkill() {
    if (!GameControlModule::IsGameStarted())
        return;
    TickSkills(!_crawledEnemy);
    // Read after the skills tick, so a grab or release made during that tick is already seen.
    BaseEnemy* held = _crawledEnemy.Get();
    if (!held) {
        _crawledEnemy = nullptr;
        return;
    }
    if (held->IsDead()) {
        _crawledEnemy = nullptr;
        engine::SceneObject::Destroy(held->GetSceneObject());
        return;
    }
    // The same name serves twice: here for the enemy's child object, below for the physics layer
    // to search.
    const engine::SceneObject* hitObject = held->GetSceneObject()->FindDeep(HIT_COLLIDER);
    engine::Collider2D* hitCollider = hitObject ? hitObject->GetComponent<engine::Collider2D>() : nullptr;
    if (!hitCollider)
        return;
    std::array<engine::Collider2D*, MAX_SMASH_HITS> results{};
    const engine::ContactFilter2D filter =
        engine::ContactFilter2D::ForMask(engine::Physics2D::GetMask({HIT_COLLIDER}), false);
    const int count = engine::Physics2D::OverlapCollider(*hitCollider, filter, results);
    // Stops as soon as the held enemy dies, so with three overlaps and a death on the second, the
    // third is untouched. Contacts are not remembered, so a lasting overlap deals damage on every
    // update.
    for (int i = 0; i < count && !held->IsDead(); ++i)
        CollisionOnOtherEnemy(results[static_cast<std::size_t>(i)]);
}

void CrawTentacle::CollisionOnOtherEnemy(engine::Collider2D* hitCollider) {
    BaseRole* role = SkillHelper::RoleOf(hitCollider);
    BaseEnemy* held = _crawledEnemy.Get();
    if (!role || !held || role == held || role == PlayerModule::GetPlayerEntity() || role == Owner() ||
        IsHidden(*role))
        return;
    const BattleObjectInfo* heldInfo = held->PropertyInfo();
    const BattleObjectInfo* roleInfo = role->PropertyInfo();
    if (!heldInfo || !roleInfo)
        return;
    // The held enemy deals its remaining health but takes the other's maximum. Held at 30, other
    // at 20 of 40: the other takes 30 and dies, the held one takes 40 and dies too. Both results
    // are computed before either is applied, so each uses the health from before the blow.
    DamageResult toRole;
    toRole.Damage = heldInfo->HealthPoint();
    toRole.IsKilledAfterDamage = heldInfo->HealthPoint() >= roleInfo->HealthPoint();
    DamageResult toHeld;
    toHeld.Damage = roleInfo->MaxHealthPoint();
    toHeld.IsKilledAfterDamage = roleInfo->MaxHealthPoint() >= heldInfo->HealthPoint();
    role->GetDamage(toRole);
    held->GetDamage(toHeld);
}

void CrawTentacle::ReceiveDamageInfo(DamageResult damageResult) {
    TentacleEntity::ReceiveDamageInfo(damageResult);
    // Must come before Crawl, which overwrites the reference and would leave the old enemy hanging
    // on the leg.
    if (_crawledEnemy)
        KillCrawledEnemy();
    auto* enemy = dynamic_cast<BaseEnemy*>(damageResult.HitTarget);
    if (!enemy || damageResult.IsKilledAfterDamage || !IsNormalEnemy(enemy) || !enemy->IsAttackable())
        return;
    Crawl(enemy);
}

void CrawTentacle::Crawl(BaseEnemy* enemy) {
    // A leg without a "CrawledPos" child carries the enemy at its own origin.
    engine::SceneObject* holder = _crawledPos ? _crawledPos.Get() : GetSceneObject();
    enemy->GetSceneObject()->SetParent(holder, false);
    enemy->GetTransform().SetLocalPosition({0, 0, 0});
    _crawledEnemy = enemy;
    // Gone from its wave now, loot and all, though it hangs on in the leg's hold.
    if (auto* own = dynamic_cast<ICrawlableEnemy*>(enemy))
        own->LeaveWaveWhenCrawled();
    else
        SpawnEnemyModule::SpawnDead(enemy, false);
}

void CrawTentacle::KillCrawledEnemy() {
    BaseEnemy* held = _crawledEnemy.Get();
    // Cleared before the damage is dealt, so anything that calls back into this leg finds nothing
    // held.
    _crawledEnemy = nullptr;
    if (!held)
        return;
    DamageResult kill;
    // The flag marks the kill; the damage of 1 does not depend on the health left.
    kill.Damage = 1;
    kill.IsKilledAfterDamage = true;
    held->GetDamage(kill);
    if (dynamic_cast<ICrawlableEnemy*>(held))
        engine::SceneObject::Destroy(held->GetSceneObject());
}

void CrawTentacle::TerminateSkill() {
    TentacleEntity::TerminateSkill();
    KillCrawledEnemy();
}
