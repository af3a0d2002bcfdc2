/*
 * Plays the merged form's fight as a script of steps. DoNextStep takes the next entry and prepares
 * its target point, and AI carries the step out each tick until its end condition calls DoNextStep
 * again. Dashes differ: they end through GetDamage or ReceiveDamageInfo, which change the phase
 * but leave the script index alone. Nothing happens until StartCombined sets CombinedTransfer.
 * Damage taken is passed to the boss, whose health decides whether a stun may begin.
 */
#include "enemies/bosses/twin/TwinCombined.h"

#include <cmath>

#include "battle/animation/AnimationController.h"
#include "battle/roles/PlayerModule.h"
#include "battle/skills/SkillBase.h"
#include "enemies/base/EnemyMath.h"
#include "enemies/bosses/twin/TwinBoss.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/core/GameCommon.h"
#include "framework/core/LogModule.h"

using BossPhase = TwinsBossScript::TwinsBossPhase;

TwinCombined::TwinCombined() {
    using P = Phase;
    // Each script ends on MoveToShootingPos and the two later ones open with Shooting, so they
    // join without a gap. Every Dash or EasyDash is followed by MoveOut, which the code that
    // interrupts a dash relies on.
    _firstRotation = {P::MoveOut,  P::MoveToShootingPos, P::Shooting, P::MoveOut, P::MoveToShootingPos,
                      P::Shooting, P::MoveOut,           P::Dash,     P::MoveOut, P::MoveToShootingPos};
    _secondRotaion = {P::Shooting, P::MoveOut,           P::MoveToShootingPos, P::Shooting,
                      P::MoveOut,  P::MoveToShootingPos, P::Shooting,          P::MoveOut,
                      P::Dash,     P::MoveOut,           P::MoveToShootingPos};
    _commonRotation = {P::Shooting, P::MoveOut, P::EasyDash,          P::MoveOut,  P::MoveToShootingPos,
                       P::Shooting, P::MoveOut, P::MoveToShootingPos, P::Shooting, P::MoveOut,
                       P::Dash,     P::MoveOut, P::MoveToShootingPos};
}

void TwinCombined::ReadFields(const engine::FieldReader& fields) {
    ReadPoints(fields, "ShootingPosition", ShootingPosition);
    ReadPoints(fields, "ReadToShootPositon", ReadToShootPositon);
    fields.Read("StunTime", StunTime);
}

void TwinCombined::Initialize() {
    TwinSibling::Initialize();
    _posIndex = NO_POST;
    InitializeSibling(true);
    MatchLengths(ShootingPosition, ReadToShootPositon,
                 "Twin combined form: ShootingPosition and ReadToShootPositon");
    if (ShootingPosition.empty())
        LogModule::Error("Twin combined form: no firing posts; it shoots from where it stands");
    _currentPhase = Phase::Undefined;
    _currentRotation = nullptr;
    _rotationIndex = _totalRotationIndex = 0;
    _elapsedTime = 0;
}

void TwinCombined::Deinitialize() {
    // The tween's callbacks capture this, so it must be stopped before the object goes away.
    _radiusTweener.Kill();
    DeinitializeSibling();
}

// With no boss bound the answer is true, so IsActing stays true as well.
bool TwinCombined::IsBossAlive() const {
    const TwinBoss* boss = Boss();
    return !boss || !boss->IsDead();
}

void TwinCombined::StartCombined() {
    _currentPhase = Phase::CombinedTransfer;
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationEntrance);
}

void TwinCombined::AI() {
    switch (_currentPhase) {
    case Phase::CombinedTransfer:
        _elapsedTime += engine::Time::DeltaTime();
        if (_elapsedTime >= TRANSFER_SECONDS) {
            _currentRotation = &_firstRotation;
            _rotationIndex = _totalRotationIndex = 0;
            DoNextStep();
        }
        break;
    case Phase::Shooting: {
        TryUseSkill(0);
        const SkillBase* shot = SkillAt(0);
        // A shot that has not started is neither active nor cooling, so the step waits for it;
        // once it has fired and ended, the script moves on. Without a skill 0 the step is passed
        // over.
        if (!shot || (!shot->IsSkillActive() && shot->IsSkillCooling()))
            DoNextStep();
        break;
    }
    case Phase::MoveOut:
    case Phase::DashBreak:
        Fly(_preparePos, 0.1f);
        if (Near(_preparePos, 0.5f))
            DoNextStep();
        break;
    case Phase::MoveToShootingPos:
        Fly(_preparePos, 0.1f);
        if (Near(_preparePos, 0.5f)) {
            Look(PlayerPosition());
            DoNextStep();
        }
        break;
    case Phase::Dash:
    case Phase::EasyDash:
        // The target was fixed when the dash began, so the dash does not follow the player.
        // Reaching it does not end the step; a hit given or taken does.
        Fly(_preparePos, 0.1f);
        TryUseSkill(1);
        break;
    case Phase::MoveToStun:
        MoveToStun();
        break;
    case Phase::Stun:
        _elapsedTime += engine::Time::DeltaTime();
        if (const EnemyTemplate* row = GetEnemyTemplate())
            PlayAnimation(row->AnimationExtra);
        if (_elapsedTime >= StunTime) {
            _elapsedTime = 0;
            if (const EnemyTemplate* row = GetEnemyTemplate())
                PlayAnimation(row->AnimationIdle);
            DoNextStep();
        }
        break;
    default:
        break;
    }
}

// Circles the player while _roundRadius eases to the boss's middle ring. The tween's completion,
// not this method, stands the form upright and switches to Stun.
void TwinCombined::MoveToStun() {
    _isFlippedAxisX = true;
    _isFlippedAxisY = false;
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get())
        skeleton->GetTransform().SetLocalScale({-0.5f, 0.5f, 1});
    engine::Transform& transform = GetTransform();
    const engine::Vector3 c = PlayerModule::PlayerCenterPosition();
    const engine::Vector3 p = transform.Position();
    const float r = _roundRadius;
    // A live handle keeps later ticks from starting a second tween; completion clears it so that
    // the next stun can start its own.
    if (!_radiusTweener) {
        const TwinBoss* boss = Boss();
        const float to = boss ? boss->MiddleRingRadius : r;
        _radiusTweener =
            engine::Tweens::Float(r, to, STUN_RADIUS_SECONDS, [this](float value) { _roundRadius = value; })
                .OnComplete([this] {
                    _radiusTweener = {};
                    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
                    GetTransform().SetLocalScale({1, 1, 1});
                    _currentPhase = Phase::Stun;
                })
                .SetTarget(this);
    }
    // Dividing by the radius turns the form faster on a smaller ring: radius 3 asks for 90 / 3 =
    // 30, radius 1.5 for 60. At radius 0 there is no turn, which avoids the division.
    const float delta = r > 0 ? GameCommon::MoveSpeedPerFrame(STUN_ORBIT_K / r) / 180.0f : 0;
    const float theta = std::atan2(p.y - c.y, p.x - c.x);
    const float next = _roundRadius;
    transform.SetPosition({c.x + next * std::cos(theta + delta), c.y + next * std::sin(theta + delta), 0});
    transform.SetRotation(engine::Quaternion::Euler(
        0, 0, EnemyMath::Degrees(std::atan2(c.y - p.y, c.x - p.x)) + 180.0f - 90.0f));
}

void TwinCombined::DoNextStep() {
    if (!_currentRotation)
        _currentRotation = &_firstRotation;
    // At the end of the first script the count goes from 0 to 1 and the second begins; at its end
    // the count goes to 2 and the common one begins. From then on the common script restarts at
    // index 0.
    if (_rotationIndex >= static_cast<int>(_currentRotation->size())) {
        if (_totalRotationIndex <= 1) {
            _currentRotation = _currentRotation == &_firstRotation ? &_secondRotaion : &_commonRotation;
            _totalRotationIndex += 1;
        }
        _rotationIndex = 0;
    }
    const Phase step = (*_currentRotation)[static_cast<size_t>(_rotationIndex)];
    switch (step) {
    case Phase::Dash:
    case Phase::EasyDash:
        _preparePos = PlayerModule::PlayerCenterPosition();
        break;
    case Phase::MoveToShootingPos:
        if (SkillBase* dash = SkillAt(1))
            dash->TerminateSkill();
        if (ShootingPosition.empty()) {
            // With both points at the present position, the next tick counts as arrived and the
            // form shoots from there.
            _preparePos = _readShootPos = GetTransform().Position();
        } else {
            // The first visit takes the nearest post, the lower index winning a tie. Later visits
            // go round in order: with three posts, a start at 2 continues with 0, then 1.
            if (_posIndex < 0) {
                const engine::Vector3 at = GetTransform().Position();
                size_t nearest = 0;
                float best = engine::Vector3::Distance(at, ShootingPosition[0]);
                for (size_t i = 1; i < ShootingPosition.size(); ++i) {
                    const float d = engine::Vector3::Distance(at, ShootingPosition[i]);
                    if (d < best) {
                        best = d;
                        nearest = i;
                    }
                }
                _posIndex = static_cast<int>(nearest);
            } else {
                _posIndex = _posIndex + 1 >= static_cast<int>(ShootingPosition.size()) ? 0 : _posIndex + 1;
            }
            _preparePos = ShootingPosition[static_cast<size_t>(_posIndex)];
            // Shares its index with ShootingPosition, so both lists need the same length;
            // Initialize calls MatchLengths on them.
            _readShootPos = ReadToShootPositon[static_cast<size_t>(_posIndex)];
        }
        // Jumps to the entry point at once; the flight from there to the post is done by AI.
        GetTransform().SetPosition(_readShootPos);
        Look(PlayerModule::PlayerCenterPosition());
        break;
    case Phase::MoveOut:
        if (SkillBase* shot = SkillAt(0))
            shot->TerminateSkill();
        _preparePos = MoveOutPoint();
        break;
    default:
        break;
    }
    _currentPhase = step;
    // The index now names the step after the running one, so an interrupted dash carries on with
    // the entry behind it.
    _rotationIndex += 1;
}

void TwinCombined::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    // The boss takes the hit before the phase is examined, so a hit that kills it during an easy
    // dash starts no stun.
    if (TwinBoss* boss = Boss())
        boss->GetDamage(damageResult);
    if (_currentPhase == Phase::EasyDash) {
        if (IsBossAlive())
            _currentPhase = Phase::MoveToStun;
    } else if (_currentPhase == Phase::Dash) {
        // On reaching this exit point DoNextStep continues with the script's own MoveOut, which
        // picks another one.
        _preparePos = MoveOutPoint();
        _currentPhase = Phase::DashBreak;
    }
    FlashHurt();
}

void TwinCombined::ReceiveDamageInfo(DamageResult damageResult) {
    if (!damageResult.IsHitted)
        return;
    const SkillBase* dash = SkillAt(1);
    // Only hits by skill 1 end a dash; a late hit from a shot carries another SkillID and is
    // ignored.
    const bool byDash = dash && dash->GetSkillConfig() && damageResult.SkillID == dash->GetSkillConfig()->ID;
    if (!byDash)
        return;
    if (_currentPhase == Phase::Dash) {
        _preparePos = MoveOutPoint();
        _currentPhase = Phase::MoveOut;
    } else if (_currentPhase == Phase::EasyDash && IsBossAlive()) {
        _currentPhase = Phase::MoveToStun;
    }
}

void TwinCombined::SkillAnimationComplete() {
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
}
