#pragma once
#include <vector>

#include "enemies/base/BossBase.h"

namespace engine {
class FieldReader;
}

// A stationary carrier that never moves. Armoured, it launches two waves of its own craft and
// shrugs off every hit; then it opens up for ten seconds, when hits cost it health, and closes
// again.
class MotherShip : public BossBase {
public:
    GAME_TYPE_KEY(MotherShip);

    enum class MotherShipState { Undefined = 0, PhaseAttack = 1, PhaseExpose = 2 };

    static constexpr int SKILL_FIELDS = 2;
    // Skill animations that end an attack state, and how long it stays open after.
    static constexpr int ATTACKS_PER_STATE = 2;
    static constexpr float EXPOSE_SECONDS = 10;

    // Set in the object template; the attack count and the open time above are what it plays by.
    int SkillUseLimit = ATTACKS_PER_STATE;
    float ExposeTime = EXPOSE_SECONDS;

    void ReadFields(const engine::FieldReader& fields) override;
    EnumSideType SideType() const override { return EnumSideType::Undefined; }
    void Initialize() override;
    void Deinitialize() override { BaseEnemy::Deinitialize(); }
    void AfterSkills() override;
    void GetDamage(DamageResult damageResult) override;
    void AddOnBuff(int buffID) override { AddBuff(buffID); }
    engine::Vector3 GetHitPosition() const override;
    void AI() override {}

    void ChangeState(MotherShipState state);
    void RandomActiveSkill();

    // ISkillCaster: it has neither a collider to strike with nor muzzles; a skill that asks is
    // a row fault, reported once.
    engine::Collider2D* GetAttackCollider() override;
    const std::vector<engine::Transform*>& GetShootPoint() override;
    void ReceiveDamageInfo(DamageResult damageResult) override { AddBuff(damageResult.CasterBuff); }
    void SkillAnimationComplete() override;

    MotherShipState CurrentState() const { return _currentState; }
    int AttackedTime() const { return _attackedTime; }
    float ExposedTime() const { return _exposedTime; }

protected:
    bool ResetsRotationOnDeath() const override { return false; }

private:
    void ReportMissingPart(const char* what);

    int _attackedTime = 0;
    MotherShipState _currentState = MotherShipState::Undefined;
    float _exposedTime = 0;
    bool _partFaultReported = false;
    std::vector<engine::Transform*> _noShootPoints;
};
