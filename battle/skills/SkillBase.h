#pragma once
#include <memory>

class DamageCheckInfo;
class ISkillCaster;
struct AnimationTemplate;
struct SkillTemplate;

// One timed action of a caster. Used, it plays its animation, stays active for the row's
// Duration while its damage window opens at fixed times, then cools down. Every skill starts
// cooling for the row's InitialCD. Times run on battle time: nothing moves while the battle has
// not started.
class SkillBase {
public:
    // The cool-down runs down by one frame's worth per tick, whatever the frame rate.
    static constexpr float COOL_DOWN_STEP = 0.016666668f;
    static constexpr float TIME_EPSILON = 1e-4f;

    SkillBase(const SkillTemplate* skillTemplate, ISkillCaster* skillCaster);
    SkillBase(int skillID, ISkillCaster* skillCaster);
    ~SkillBase();
    SkillBase(const SkillBase&) = delete;
    SkillBase& operator=(const SkillBase&) = delete;

    void Initialize();
    void Deinitialize() {}

    // Neither active nor cooling. Without a row, never.
    bool IsSkillAvailable() const;
    // Availability is the caller's check.
    void UseSkill();
    void UpdateByModule();
    void SkillComplete();
    void TerminateSkill();
    void ManualCoolDown();
    void ResetToCoolDown();

    bool IsSkillActive() const { return _isActive; }
    bool IsSkillCooling() const { return _isCoolingDown; }
    bool IsMovableWhileActive() const;
    ISkillCaster* GetSkillCaster() const { return _skillCaster; }
    const SkillTemplate* GetSkillConfig() const { return _skillTemplate; }
    // The caster's attack value, sampled when the skill was used.
    int GetAttackValue() const { return _attackValueCache; }
    // 0, 1, 2 ... within one use.
    int GetBulletIndex() { return _bulletIndex++; }
    // 1 while active, else the share of the cool-down still to run (1 just after the skill
    // ended, 0 when ready).
    float GetCoolDownProgress() const;
    float CoolDownTime() const { return _coolDownTime; }
    float ElapsedTime() const { return _elapsedTime; }
    const AnimationTemplate* FinalAnimation() const { return _animationTemplate; }
    const DamageCheckInfo* GetDamageCheckInfo() const { return _damageCheckInfo.get(); }

    // The last row of the chain that starts at the id (following NextAnimation); null when an id
    // of the chain has no row or the chain comes back on itself.
    static const AnimationTemplate* GetFinalAnimation(int animationID);

private:
    void StartCoolDown();

    const SkillTemplate* _skillTemplate = nullptr;
    ISkillCaster* _skillCaster = nullptr;
    const AnimationTemplate* _animationTemplate = nullptr;
    int _attackValueCache = 0;
    int _bulletIndex = 0;
    float _coolDownTime = 0;
    std::unique_ptr<DamageCheckInfo> _damageCheckInfo;
    float _durationTime = 0;
    float _elapsedTime = 0;
    bool _isActive = false;
    bool _isCoolingDown = false;
};
