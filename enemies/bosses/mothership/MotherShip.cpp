/*
 * Alternates a boss between an armoured state and an open one. While armoured, AfterSkills starts
 * one of two skills at random and SkillAnimationComplete counts the finished ones; enough of them
 * open the ship. While open, AfterSkills adds up frame time until the armour closes again.
 * GetDamage reads the same state to decide whether a hit costs health.
 */
#include "enemies/bosses/mothership/MotherShip.h"

#include <string>

#include "battle/animation/AnimationController.h"
#include "battle/buffs/BuffContainer.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/skills/SkillBase.h"
#include "battle/world/SpawnEnemyModule.h"
#include "enemies/base/EnemyHooks.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/core/LogModule.h"

void MotherShip::ReadFields(const engine::FieldReader& fields) {
    fields.Read("SkillUseLimit", SkillUseLimit);
    fields.Read("ExposeTime", ExposeTime);
}

void MotherShip::Initialize() {
    BossBase::Initialize();
    SpawnEnemyModule::SetCurrentBoss(this);
    _partFaultReported = false;
    CreateBuffContainer();
    InitializeAnimation();
    BuildSkills(SKILL_FIELDS);
    // Its armour turns on a choice between two skills: one alone would leave it armoured for good.
    if (_skillBases.size() == 1 && GetEnemyTemplate())
        LogModule::Error("MotherShip " + std::to_string(GetEnemyTemplate()->ID) +
                         ": the row names one skill of the two it chooses between; it never attacks");
    // Set directly: the start plays no state animation.
    _currentState = MotherShipState::PhaseAttack;
    // Cleared by hand because the state above was set without ChangeState, which otherwise zeroes
    // the counter of the state it enters.
    _attackedTime = 0;
    _exposedTime = 0;
    BuildBossInfo(false);
    if (const EnemyTemplate* row = GetEnemyTemplate())
        EnemyHooks::CutScene(row->EntranceCutScene);
}

void MotherShip::ChangeState(MotherShipState state) {
    _currentState = state;
    const EnemyTemplate* row = GetEnemyTemplate();
    switch (state) {
    case MotherShipState::PhaseExpose:
        _exposedTime = 0;
        if (row)
            PlayAnimation(row->AnimationExtra);
        break;
    case MotherShipState::PhaseAttack:
        _attackedTime = 0;
        if (row)
            PlayAnimation(row->AnimationIdle);
        break;
    default:
        break;
    }
}

void MotherShip::AfterSkills() {
    switch (_currentState) {
    case MotherShipState::PhaseAttack: {
        const SkillBase* first = SkillAt(0);
        const SkillBase* second = SkillAt(1);
        // Waits until neither skill is running, so a new launch does not overlap one in progress.
        if (first && second && !first->IsSkillActive() && !second->IsSkillActive())
            RandomActiveSkill();
        break;
    }
    case MotherShipState::PhaseExpose:
        _exposedTime += engine::Time::DeltaTime();
        if (_exposedTime >= EXPOSE_SECONDS)
            ChangeState(MotherShipState::PhaseAttack);
        break;
    default:
        break;
    }
}

void MotherShip::RandomActiveSkill() {
    SkillBase* first = SkillAt(0);
    SkillBase* second = SkillAt(1);
    // Both must be ready, not just the one picked, so the longer cool-down sets the pace and the
    // draw stays even.
    if (!first || !second || !first->IsSkillAvailable() || !second->IsSkillAvailable())
        return;
    (engine::Random::Global().Range(0, 2) == 0 ? first : second)->UseSkill();
}

void MotherShip::SkillAnimationComplete() {
    for (const auto& skill : _skillBases)
        skill->ManualCoolDown();
    const EnemyTemplate* row = GetEnemyTemplate();
    if (row)
        PlayAnimation(row->AnimationIdle);
    // Counts finished animations, not launches. With ATTACKS_PER_STATE at 2, the first leaves the
    // count at 1 and the armour up; the second opens the ship, and ChangeState then plays the
    // extra animation over the idle one.
    _attackedTime += 1;
    if (_attackedTime >= ATTACKS_PER_STATE)
        ChangeState(MotherShipState::PhaseExpose);
}

void MotherShip::GetDamage(DamageResult damageResult) {
    BaseEnemy::GetDamage(damageResult);
    // Hits that land after death stop here, so they cannot start the death again.
    if (IsDead())
        return;
    // Comes before the armour check, so a hit that costs no health still delivers its buff.
    AddOnBuff(damageResult.TargetBuff);
    // The armour takes it all: no health lost, nothing for the health bar.
    if (_currentState == MotherShipState::PhaseAttack)
        return;
    BattleObjectInfo* info = PropertyInfo();
    info->SetHealthPoint(info->HealthPoint() - damageResult.Damage);
    ReportHealth();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(info->HealthPoint() < 1 ? row->AnimationDie : row->AnimationHurt);
    if (IsDead())
        StartDeath();
}

engine::Vector3 MotherShip::GetHitPosition() const {
    return _hitCollider ? _hitCollider->Position() : GetTransform().Position();
}

void MotherShip::ReportMissingPart(const char* what) {
    // Both getters share this flag, so only the first part asked for is logged until Initialize
    // clears it.
    if (_partFaultReported)
        return;
    _partFaultReported = true;
    LogModule::Error(std::string("MotherShip has no ") + what + ": give it only skills that cast buffs");
}

engine::Collider2D* MotherShip::GetAttackCollider() {
    ReportMissingPart("attack collider");
    return nullptr;
}

const std::vector<engine::Transform*>& MotherShip::GetShootPoint() {
    // The empty list is a member, so the returned reference lasts as long as the ship.
    ReportMissingPart("shoot points");
    return _noShootPoints;
}
