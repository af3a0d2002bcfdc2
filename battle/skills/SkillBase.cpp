/*
 * Carries a skill round from cooling to ready to active and back, using two flags and two clocks.
 * Initialize has to come first: it builds the damage check whose presence lets the other steps
 * run. UseSkill then starts the active clock, UpdateByModule advances whichever clock is running,
 * and an ended use goes through SkillComplete into StartCoolDown.
 */
#include "battle/skills/SkillBase.h"

#include <algorithm>

#include "battle/control/GameControlModule.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/DamageCheckInfo.h"
#include "battle/skills/EnumSkillMoveMode.h"
#include "engine/core/Time.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SkillTemplate.h"

SkillBase::SkillBase(const SkillTemplate* skillTemplate, ISkillCaster* skillCaster)
    : _skillTemplate(skillTemplate), _skillCaster(skillCaster) {}

SkillBase::SkillBase(int skillID, ISkillCaster* skillCaster)
    : SkillBase(SkillConfig::GetDataByKey(skillID), skillCaster) {}

SkillBase::~SkillBase() = default;

void SkillBase::Initialize() {
    // Without a row the damage check stays null, and IsSkillAvailable, UseSkill and UpdateByModule
    // then refuse to do anything.
    if (!_skillTemplate)
        return;
    _animationTemplate = GetFinalAnimation(_skillTemplate->AnimationID);
    // Row times are in milliseconds, the clocks in seconds: 1500 becomes 1.5.
    _durationTime = static_cast<float>(_skillTemplate->Duration) / 1000.0f;
    _isCoolingDown = true;
    _coolDownTime = static_cast<float>(_skillTemplate->InitialCD) / 1000.0f;
    _damageCheckInfo = std::make_unique<DamageCheckInfo>(this);
}

bool SkillBase::IsSkillAvailable() const {
    return _damageCheckInfo && !_isActive && !_isCoolingDown;
}

void SkillBase::UseSkill() {
    if (!_damageCheckInfo)
        return;
    _elapsedTime = 0;
    _bulletIndex = 0;
    _isActive = true;
    // A use during a cool-down cancels it; otherwise both clocks would run in the same tick.
    _isCoolingDown = false;
    _damageCheckInfo->Reset();
    if (_skillCaster) {
        // Sampled once, so hits later in this use keep this value even if the caster's attack
        // changes.
        _attackValueCache = _skillCaster->GetAttackValue();
        _skillCaster->PlayAnimationBySkill(_skillTemplate->AnimationID);
    }
}

void SkillBase::UpdateByModule() {
    if (!_damageCheckInfo || !GameControlModule::IsGameStarted())
        return;
    if (_isCoolingDown) {
        _coolDownTime = std::max(0.0f, _coolDownTime - COOL_DOWN_STEP);
        // Steps of a 60th do not add up to a round time exactly: 3 s would take 181 of them.
        if (_coolDownTime <= TIME_EPSILON) {
            _coolDownTime = 0;
            _isCoolingDown = false;
        }
    }
    // Comes after the cool-down block, so a cool-down started by SkillComplete here loses its
    // first step in the next tick, not in this one.
    if (_isActive) {
        _elapsedTime += engine::Time::DeltaTime();
        // Runs before the duration test, so the tick that ends the skill still reaches the damage
        // check.
        _damageCheckInfo->UpdateByModule(_elapsedTime);
        if (_durationTime <= _elapsedTime)
            SkillComplete();
    }
}

void SkillBase::SkillComplete() {
    StartCoolDown();
    if (_animationTemplate && _animationTemplate->IsResetDefault && _skillCaster)
        _skillCaster->SkillAnimationComplete();
}

void SkillBase::TerminateSkill() {
    // Without this test, terminating a skill that is already cooling would start its cool-down
    // again at full length.
    if (_isActive)
        SkillComplete();
}

void SkillBase::ManualCoolDown() {
    StartCoolDown();
}

void SkillBase::ResetToCoolDown() {
    StartCoolDown();
}

void SkillBase::StartCoolDown() {
    _isActive = false;
    _isCoolingDown = true;
    // Even a CoolDown of 0 sets the cooling flag; the next running tick clears it.
    _coolDownTime = _skillTemplate ? static_cast<float>(_skillTemplate->CoolDown) / 1000.0f : 0;
}

bool SkillBase::IsMovableWhileActive() const {
    return _skillTemplate && _skillTemplate->MoveMode == static_cast<int>(EnumSkillMoveMode::Movable);
}

float SkillBase::GetCoolDownProgress() const {
    if (_isActive)
        return 1;
    // Nothing left to wait reads 0 even without a cool-down to divide by. A skill without a
    // cool-down of its own can still have its initial one to show.
    if (!_skillTemplate || !_isCoolingDown || _coolDownTime <= 0)
        return 0;
    // With a CoolDown of 4000 and 1 s left the result is 0.25. With a CoolDown of 0 and an
    // InitialCD of 2000, 0.5 s left also gives 0.25.
    float span = static_cast<float>(_skillTemplate->CoolDown) / 1000.0f;
    if (span <= 0)
        span = static_cast<float>(_skillTemplate->InitialCD) / 1000.0f;
    return span > 0 ? _coolDownTime / span : 1;
}

const AnimationTemplate* SkillBase::GetFinalAnimation(int animationID) {
    const AnimationTemplate* row = AnimationConfig::GetDataByKey(animationID);
    // A chain longer than the table has come back on itself.
    for (int steps = 0; row && row->NextAnimation != 0; ++steps) {
        // A chain without repeats has fewer links than the table has rows, so this bound cannot
        // cut a valid one short.
        if (steps > AnimationConfig::Count())
            return nullptr;
        row = AnimationConfig::GetDataByKey(row->NextAnimation);
    }
    return row;
}
