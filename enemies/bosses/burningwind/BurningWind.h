#pragma once
#include "enemies/base/BossBase.h"

// A stationary storm of fire that never moves and fires each of its skills as soon as it is
// ready: the first always, the second while it keeps half its health or more, the third below
// that, and the fourth as well once it is down to 30 %.
class BurningWind : public BossBase {
public:
    GAME_TYPE_KEY(BurningWind);

    static constexpr int SKILL_FIELDS = 4;
    static constexpr int SKILL_ALWAYS = 0;
    static constexpr int SKILL_HEALTHY = 1;
    static constexpr int SKILL_HURT = 2;
    static constexpr int SKILL_DESPERATE = 3;
    static constexpr float HALF_RATIO = 0.5f;
    static constexpr float DESPERATE_RATIO = 0.3f;

    void Initialize() override;
    void Deinitialize() override { BaseEnemy::Deinitialize(); }
    void AfterSkills() override;
    void GetDamage(DamageResult damageResult) override;
    engine::Vector3 GetHitPosition() const override;
    float GetHealthPointRatio() const { return HealthRatio(); }

    // ISkillCaster
    void ReceiveDamageInfo(DamageResult damageResult) override { AddBuff(damageResult.CasterBuff); }
    void SkillAnimationComplete() override;

protected:
    bool ResetsRotationOnDeath() const override { return false; }

private:
    void UseWhenAvailable(int index);
    void ShowDamagedSkin();
};
