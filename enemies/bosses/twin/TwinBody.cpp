/*
 * Flies one half of a twin boss between firing posts and shoots from them. The boss object decides
 * when: AI does nothing during its close combat, and its Transform phase overrides the body's own
 * and sends it off screen. Otherwise the body flies out, jumps to an approach point, flies in to
 * its post and shoots until DisturbPhase sends it to the next one.
 */
#include "enemies/bosses/twin/TwinBody.h"

#include "battle/animation/AnimationController.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/twin/TwinBoss.h"
#include "enemies/bosses/twin/TwinHead.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/LogModule.h"

using Phase = TwinsBossScript::TwinBodyPhase;
using BossPhase = TwinsBossScript::TwinsBossPhase;

void TwinBody::ReadFields(const engine::FieldReader& fields) {
    ReadPoints(fields, "ShootingPosition", ShootingPosition);
    ReadPoints(fields, "ReadToShootPositon", ReadToShootPositon);
}

void TwinBody::Initialize() {
    TwinSibling::Initialize();
    InitializeSibling(true);
    // One index later reads both lists, so each post needs its approach point at the same
    // position.
    MatchLengths(ShootingPosition, ReadToShootPositon, "Twin body: ShootingPosition and ReadToShootPositon");
    if (ShootingPosition.empty())
        LogModule::Error("Twin body: no firing posts; it shoots from where it stands");
    _currentPhase = Phase::Undefined;
    _posIndex = 0;
}

void TwinBody::Deinitialize() {
    DeinitializeSibling();
}

void TwinBody::AI() {
    TwinBoss* boss = Boss();
    if (!boss || boss->CurrentPhase() == BossPhase::CloseCombat)
        return;
    // Complete is excluded as well, or a body that had already left would go out and report to the
    // boss again.
    if (boss->CurrentPhase() == BossPhase::Transform && _currentPhase != Phase::OutScreen &&
        _currentPhase != Phase::Complete)
        _currentPhase = Phase::OutScreen;
    switch (_currentPhase) {
    case Phase::MoveOut:
        Fly(_preparePos, 1.3f);
        if (Near(_preparePos, 0.5f)) {
            _currentPhase = Phase::MoveToPosition;
            if (BattleObjectInfo* info = PropertyInfo())
                info->SetMoveSpeed(POST_SPEED);
            // The target becomes the post while the body itself jumps to the approach point, so
            // the next phase flies in along the line between them.
            _preparePos = _shootPos;
            GetTransform().SetPosition(_readShootPos);
            Look(PlayerPosition());
        }
        break;
    case Phase::MoveToPosition:
        Fly(_preparePos, 1.3f);
        if (Near(_preparePos, 1)) {
            Look(PlayerModule::PlayerCenterPosition());
            _currentPhase = Phase::Shooting;
        }
        break;
    case Phase::Shooting:
        // The body stays in this phase until a call from outside or the boss's Transform phase
        // changes it.
        TryUseSkill(1);
        break;
    case Phase::OutScreen:
        Fly(_preparePos, 1.3f);
        if (Near(_preparePos, 1)) {
            // Set before the boss is told, so whatever CompleteOutScreen does finds the body
            // finished. The object is switched off last.
            _currentPhase = Phase::Complete;
            boss->CompleteOutScreen();
            GetSceneObject()->SetActive(false);
        }
        break;
    default:
        break;
    }
}

void TwinBody::StartOwnPhase() {
    if (ShootingPosition.empty()) {
        // Without posts both points are the current position, so the body flies out and comes back
        // to where it was.
        _shootPos = _readShootPos = GetTransform().Position();
    } else {
        const engine::Vector3 at = GetTransform().Position();
        size_t nearest = 0;
        float best = engine::Vector3::Distance(at, ShootingPosition[0]);
        for (size_t i = 1; i < ShootingPosition.size(); ++i) {
            const float d = engine::Vector3::Distance(at, ShootingPosition[i]);
            // The strict comparison keeps the earlier post when two are equally near.
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        _posIndex = static_cast<int>(nearest);
        _shootPos = ShootingPosition[nearest];
        _readShootPos = ReadToShootPositon[nearest];
    }
    _preparePos = _shootPos;
    StartMoveOut();
}

void TwinBody::DisturbPhase() {
    if (!ShootingPosition.empty()) {
        // Wraps past the end: three posts go 0, 1, 2, 0. A single post is simply left and
        // approached again.
        _posIndex = _posIndex + 1 >= static_cast<int>(ShootingPosition.size()) ? 0 : _posIndex + 1;
        _shootPos = ShootingPosition[static_cast<size_t>(_posIndex)];
        _readShootPos = ReadToShootPositon[static_cast<size_t>(_posIndex)];
    }
    StartMoveOut();
}

void TwinBody::StartMoveOut() {
    _currentPhase = Phase::MoveOut;
    _preparePos = MoveOutPoint();
}

void TwinBody::StartCombined() {
    _currentPhase = Phase::OutScreen;
    _preparePos = MoveOutPoint();
}

void TwinBody::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    TwinBoss* boss = Boss();
    if (!boss)
        return;
    if (damageResult.Damage > 0) {
        KnockBack();
        FlashHurt();
    }
    const TwinHead* head = boss->GetTwinHead();
    // Damage is passed to the boss only in close combat or while the head is stunned. At other
    // times a hit still runs the knock-back and flash above.
    if (boss->CurrentPhase() == BossPhase::CloseCombat ||
        (head && head->CurrentPhase() == TwinsBossScript::TwinHeadPhase::Stun))
        boss->GetDamage(damageResult);
}

void TwinBody::ReceiveDamageInfo(DamageResult) {
    TwinBoss* boss = Boss();
    // A hit landed in close combat moves the body to a random ring; the other phases steer by
    // points and leave the radius alone.
    if (boss && boss->CurrentPhase() == BossPhase::CloseCombat)
        _roundRadius = engine::Random::Global().Range(boss->CloseRingRadius, boss->FarRingRadius);
}
