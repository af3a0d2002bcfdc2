#pragma once
#include "enemies/base/BossBase.h"
#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"

namespace engine {
class FieldReader;
}

// A crab that holds its ground in three stages named by how it fights: it rams whenever the ram
// is ready; from four fifths of its health it picks one of two attacks at random on a fixed
// beat; from half its health one of three on a faster beat. A stage change waits for the attack
// in use to end. It flushes red when hit.
class MrCrab : public BossBase {
public:
    GAME_TYPE_KEY(MrCrab);

    enum class MrCrabPhase { Undefined = 0, CrashMyEnemy = 1, SpreadBubble = 2, ImCrazy = 3 };
    // Skill positions in the row: the ram, then the two further attacks.
    static constexpr int SKILL_RAM = 0;
    static constexpr int SKILL_FIELDS = 3;
    static constexpr int SPREAD_BUBBLE_CHOICES = 2;
    static constexpr int IM_CRAZY_CHOICES = 3;
    static constexpr float SPREAD_BUBBLE_RATIO = 0.8f;
    static constexpr float IM_CRAZY_RATIO = 0.5f;
    // What each later stage looks like (skins of its skeleton).
    static constexpr const char* SPREAD_BUBBLE_SKIN = "Bubbling";
    static constexpr const char* DAMAGED_SKIN = "Damaged";

    // Seconds between the random attacks of the second and third stages.
    float Phase2CoolDown = 2.5f;
    float Phase3CoolDown = 1.5f;
    // Heard when a stage begins (0: none).
    int StageSound = 0;

    ~MrCrab() override;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void Deinitialize() override;
    void GetDamage(DamageResult damageResult) override;
    void AI() override;

    // ISkillCaster
    void SkillAnimationComplete() override;

    MrCrabPhase CurrentPhase() const { return _currentPhase; }
    float ElapsedTime() const { return _elapsedTime; }
    // The random attack in use, or none.
    SkillBase* CurrentSkill() const { return _currentSkill; }

private:
    // One stage on, when the health allows it.
    void PhaseStep();
    // The beat of the random stages: it runs while no random attack is in use or the one in use
    // has ended; at the interval one of the first `choices` skills is used, ready or not.
    void UseRandomSkill(float interval, int choices);
    bool IsCurrentSkillIdle() const;
    void ShowStage();

    MrCrabPhase _currentPhase = MrCrabPhase::Undefined;
    float _elapsedTime = 0;
    SkillBase* _currentSkill = nullptr;
};
