/*
 * Runs an enemy along the ground to a fixed end point, chosen once in Initialize, and gives the
 * player a buff if it is killed on the way. Reaching the end goes straight to SpawnDead and skips
 * GetDamage, so an escape gives nothing.
 */
#include "enemies/normal/MedPackEnemy.h"

#include <cmath>

#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"

void MedPackEnemy::Initialize() {
    NormalEnemy::Initialize();
    const engine::Vector3 at = GetTransform().Position();
    // It runs towards the player's side and on past: from a point at x 12 with the player at 0 the
    // direction is -1 and the end lies at -13.
    _direction = GameControlModule::PlayerCenterPosition().x > at.x ? 1 : -1;
    // Spawned by a buff it has no point: it runs from where it stands.
    const engine::Vector3 start = SpawnPoint() ? SpawnPoint()->GetTransform().Position() : at;
    _endPosition = {start.x + RUN_DISTANCE * static_cast<float>(_direction), start.y, start.z};
}

void MedPackEnemy::AI() {
    if (IsDead())
        return;
    PlayRowAnimation(GetEnemyTemplate() ? GetEnemyTemplate()->AnimationMove : 0);
    MoveAlongGround(_endPosition, true);
    if (std::fabs(GetTransform().Position().x - _endPosition.x) < ARRIVAL_DISTANCE)
        SpawnEnemyModule::SpawnDead(this, true);
}

void MedPackEnemy::GetDamage(DamageResult damageResult) {
    // Taken before the base call, so only the hit that turns it from alive to dead gives the buff;
    // later hits on the dead enemy do not.
    const bool wasAlive = !IsDead();
    NormalEnemy::GetDamage(damageResult);
    if (!wasAlive || !IsDead())
        return;
    BaseRole* player = PlayerModule::GetPlayerEntity();
    if (!player)
        return;
    DamageResult gift;
    gift.SkillCaster = this;
    gift.HitTarget = player;
    gift.TargetBuff = GetEnemyTemplate() ? GetEnemyTemplate()->DeathBuff : 0;
    player->GetDamage(gift);
}
