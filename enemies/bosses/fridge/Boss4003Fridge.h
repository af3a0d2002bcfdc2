#pragma once
#include <string>
#include <vector>

#include "enemies/base/SiblingBossEntity.h"
#include "enemies/bosses/fridge/Boss4003.h"
#include "engine/core/Ref.h"
#include "engine/render/TextRenderer.h"
#include "framework/core/ClassKey.h"

class Boss4003Controller;

// The fridge the big boss feeds: it never takes a hit, counts the deliveries on its door and,
// fed enough, flies out to fire one of its three skills at random, then goes home.
class Boss4003Fridge : public SiblingBossEntity {
public:
    GAME_TYPE_KEY(Boss4003Fridge);
    static constexpr int SKILL_FIELDS = 3;
    static constexpr float PLACE_REACHED = 0.2f;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void UpdateByModule() override;
    // The role's own (nothing): the fridge never loses health.
    void GetDamage(DamageResult damageResult) override { BaseEnemy::GetDamage(damageResult); }
    void AI() override;
    void BindController(SiblingBossController* controller) override;
    void ShowText(int count);
    void FeedSuccess();
    // Its row's death animation.
    void PlayDead();

    // ISkillCaster
    void SkillAnimationComplete() override;
    const std::vector<engine::Transform*>& GetShootPoint() override { return _noShootPoints; }

    Boss4003::Boss4003FridgePhase CurrentPhase() const { return _currentPhase; }
    int ChosenSkill() const { return _chosenSkill; }
    const engine::TextRenderer* TextCount() const { return _textCount.Get(); }

    // Where it fires, from the boss's spawn place.
    engine::Vector3 SkillPosition{0, 0, 0};

protected:
    std::string AttackerSuffix() const override { return "_fridge"; }

private:
    engine::Ref<Boss4003Controller> _controller;
    engine::Ref<engine::TextRenderer> _textCount;
    std::vector<engine::Transform*> _noShootPoints;
    Boss4003::Boss4003FridgePhase _currentPhase = Boss4003::Boss4003FridgePhase::Undefined;
    int _chosenSkill = -1;
};
