/*
 * Drives the head through the fight's later phases; in CloseCombat the boss moves it instead. A
 * normal round is MoveOut, a jump to a dash point, then Dash at the player. Enough dashes broken
 * by hits lead to AttackMyBrother, which damages the boss and stuns the head until the body shoots
 * again. When the boss reaches Transform, the head flies off, marks itself Complete and reports to
 * the boss.
 */
#include "enemies/bosses/twin/TwinHead.h"

#include "battle/animation/AnimationController.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/MoveController.h"
#include "enemies/bosses/twin/TwinBody.h"
#include "enemies/bosses/twin/TwinBoss.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/LogModule.h"

using Phase = TwinsBossScript::TwinHeadPhase;
using BossPhase = TwinsBossScript::TwinsBossPhase;

void TwinHead::ReadFields(const engine::FieldReader& fields) {
    ReadPoints(fields, "DashPosition", DashPosition);
    fields.Read("_waitTime", _waitTime);
    fields.Read("DashFailedThreshold", DashFailedThreshold);
}

void TwinHead::Initialize() {
    TwinSibling::Initialize();
    InitializeSibling(false);
    _currentPhase = Phase::Undefined;
    _dashFailedTime = 0;
    _elapsedTime = 0;
    if (DashPosition.empty())
        LogModule::Error("Twin head: no DashPosition; it dashes from where it turns");
}

void TwinHead::Deinitialize() {
    DeinitializeSibling();
    _buffContainer.reset();
    _buffs = nullptr;
}

void TwinHead::AI() {
    TwinBoss* boss = Boss();
    if (!boss || boss->CurrentPhase() == BossPhase::CloseCombat)
        return;
    // The ram below can push the boss into Transform, whose StartCombined sets OutScreen and the
    // exit point, only for Stun to be written over it. This check restores OutScreen on the next
    // tick, and the exit point is still valid.
    if (boss->CurrentPhase() == BossPhase::Transform && _currentPhase != Phase::OutScreen &&
        _currentPhase != Phase::Complete)
        _currentPhase = Phase::OutScreen;
    switch (_currentPhase) {
    case Phase::MoveOut:
        Fly(_preparePos, 0.1f);
        if (Near(_preparePos, 0.5f)) {
            // Undoes the flip that StartMoveOut may have applied.
            GetTransform().SetLocalScale({1, 1, 1});
            _currentPhase = Phase::Dash;
            if (BattleObjectInfo* info = PropertyInfo())
                info->SetMoveSpeed(DASH_SPEED);
            _elapsedTime = 0;
            if (!DashPosition.empty()) {
                const int pick = engine::Random::Global().Range(0, static_cast<int>(DashPosition.size()));
                GetTransform().SetPosition(DashPosition[static_cast<size_t>(pick)]);
            }
            // Must follow the jump, since the direction to the player depends on the new position.
            Look(PlayerPosition());
        }
        break;
    case Phase::Dash: {
        // The target is read again each tick, so the dash follows the player. It ends on a hit
        // given, a hit taken or the player's death.
        Fly(PlayerPosition(), 0.1f);
        TryUseSkill(1);
        const BaseRole* player = PlayerModule::GetPlayerEntity();
        if (player && player->IsDead())
            StartMoveOut();
        break;
    }
    case Phase::AttackMyBrother: {
        TwinBody* body = boss->GetTwinBody();
        if (!body)
            break;
        Fly(body->GetTransform().Position(), 0.1f);
        if (!Near(body->GetTransform().Position(), 1))
            break;
        MoveController::ShakeCamera();
        if (const EnemyTemplate* row = GetEnemyTemplate())
            PlayAnimation(row->AnimationDie);
        DamageResult ram;
        ram.Damage = RAM_DAMAGE;
        const BattleObjectInfo* info = boss->PropertyInfo();
        // With 50 health left, 50 - 50 = 0 counts as a kill; with 51 it does not. Without property
        // info the ram is not marked as one.
        ram.IsKilledAfterDamage = info && info->HealthPoint() - RAM_DAMAGE <= 0;
        boss->GetDamage(ram);
        if (boss->HealthRatio() > STUN_RATIO) {
            body->DisturbPhase();
            GetTransform().SetLocalRotation(engine::Quaternion::Identity());
            GetTransform().SetLocalScale({1, 1, 1});
            _currentPhase = Phase::Stun;
        }
        break;
    }
    case Phase::Stun: {
        const TwinBody* body = boss->GetTwinBody();
        // DisturbPhase has sent the body to its next post, so the stun lasts until it is shooting
        // there; a missing body ends the wait at once.
        if (!body || body->CurrentPhase() == TwinsBossScript::TwinBodyPhase::Shooting) {
            if (const EnemyTemplate* row = GetEnemyTemplate())
                PlayAnimation(row->AnimationIdle);
            StartOwnPhase();
        }
        break;
    }
    case Phase::OutScreen:
        if (const EnemyTemplate* row = GetEnemyTemplate())
            PlayAnimation(row->AnimationIdle);
        Fly(_preparePos, 0.1f);
        if (Near(_preparePos, 0.5f)) {
            // Set before the call below, because CompleteOutScreen reads this phase to decide
            // whether both halves are off.
            _currentPhase = Phase::Complete;
            boss->CompleteOutScreen();
            GetSceneObject()->SetActive(false);
        }
        break;
    default:
        break;
    }
}

void TwinHead::StartMoveOut() {
    _currentPhase = Phase::MoveOut;
    _preparePos = MoveOutPoint();
    // This z is a component of the rotation quaternion, not an angle in degrees; only its sign is
    // used. The flip lasts until AI sees the exit point reached.
    if (GetTransform().Rotation().z > 0)
        GetTransform().SetLocalScale({1, -1, 1});
}

// Runs when DashCombat starts and again after a stun. Clearing the count means a full set of
// failed dashes is needed before the next ram.
void TwinHead::StartOwnPhase() {
    if (SkillBase* bite = SkillAt(0))
        bite->TerminateSkill();
    _dashFailedTime = 0;
    StartMoveOut();
}

void TwinHead::StartCombined() {
    _currentPhase = Phase::OutScreen;
    _preparePos = MoveOutPoint();
}

void TwinHead::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    TwinBoss* boss = Boss();
    if (!boss)
        return;
    if (damageResult.Damage > 0) {
        if (boss->CurrentPhase() == BossPhase::DashCombat && _currentPhase == Phase::Dash) {
            // With the default threshold of 3, the first two broken dashes each lead to a new
            // attempt and the third starts the ram. Both outcomes leave Dash, so further hits on
            // the same dash are not counted.
            _dashFailedTime += 1;
            if (SkillBase* dash = SkillAt(1))
                dash->TerminateSkill();
            if (_dashFailedTime < DashFailedThreshold) {
                StartMoveOut();
            } else {
                _currentPhase = Phase::AttackMyBrother;
                if (GetTransform().Rotation().z >= 0)
                    GetTransform().SetLocalScale({1, -1, 1});
            }
        } else if (boss->CurrentPhase() == BossPhase::CloseCombat) {
            KnockBack();
        }
        FlashHurt();
    }
    // Hits on the head cost the boss health only while the head is circling or stunned; during a
    // dash they just count towards the ram.
    if (boss->CurrentPhase() == BossPhase::CloseCombat || _currentPhase == Phase::Stun)
        boss->GetDamage(damageResult);
}

// Ends a dash without adding to _dashFailedTime. In CloseCombat it throws the head out to a random
// ring, from which MoveAroundPlayer draws it in again: with the defaults, a pick of 4 shrinks back
// towards 2.5.
void TwinHead::ReceiveDamageInfo(DamageResult) {
    TwinBoss* boss = Boss();
    if (!boss)
        return;
    if (boss->CurrentPhase() == BossPhase::DashCombat && _currentPhase == Phase::Dash)
        StartMoveOut();
    else if (boss->CurrentPhase() == BossPhase::CloseCombat)
        _roundRadius = engine::Random::Global().Range(boss->CloseRingRadius, boss->FarRingRadius);
}
