/*
 * Moves the fridge through one trip per completed feeding: out to its firing place, one randomly
 * chosen skill, then home. FeedSuccess starts the trip, AI advances it a step per update, and the
 * skill's end turns it back. The controller drives the updates and supplies both places, and on
 * arrival home the fridge hands the fight back by setting the controller's phase to Phase2.
 */
#include "enemies/bosses/fridge/Boss4003Fridge.h"

#include <string>

#include "battle/animation/AnimationController.h"
#include "battle/animation/BattleAnimationModule.h"
#include "battle/skills/SkillBase.h"
#include "enemies/bosses/fridge/Boss4003Controller.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "framework/config/EnemyTemplate.h"

using Boss4003::Boss4003FridgePhase;
using Boss4003::Boss4003Phase;

void Boss4003Fridge::ReadFields(const engine::FieldReader& fields) {
    fields.Read("SkillPosition", SkillPosition);
}

void Boss4003Fridge::Initialize() {
    SiblingBossEntity::Initialize();
    CreateBuffContainer();
    InitializeAnimation();
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationIdle);
    BuildSkills(SKILL_FIELDS);
    FindAttackCollider();
    engine::SceneObject* text = GetSceneObject()->FindDeep("TextCount");
    // Without a TextCount object the reference stays null and ShowText does nothing.
    _textCount = text ? text->GetComponent<engine::TextRenderer>() : nullptr;
    BuildBossInfo(true);
    _currentPhase = Boss4003FridgePhase::Idle;
    _chosenSkill = -1;
    ShowText(0);
}

void Boss4003Fridge::BindController(SiblingBossController* controller) {
    SiblingBossEntity::BindController(controller);
    // A controller of another type gives null here, and AI then does nothing.
    _controller = dynamic_cast<Boss4003Controller*>(controller);
}

void Boss4003Fridge::UpdateByModule() {
    if (_animationController)
        _animationController->UpdateByModule();
    if (BattleAnimationModule::IsPlay())
        return;
    // AI runs before the skills, so a skill it starts gets its first update in the same pass.
    AI();
    for (size_t i = 0; i < _skillBases.size(); ++i)
        _skillBases[i]->UpdateByModule();
}

void Boss4003Fridge::AI() {
    Boss4003Controller* controller = _controller.Get();
    if (!controller)
        return;
    switch (_currentPhase) {
    case Boss4003FridgePhase::ToPosition: {
        const engine::Vector3 target = controller->PlaceFromOrigin(SkillPosition);
        StraightMovingInAir(target, false);
        // Arrival is a distance below 0.2, not an exact match: 0.1 off in both x and y is about
        // 0.14 and counts.
        if ((target - GetTransform().Position()).Length() < PLACE_REACHED) {
            // InSkill is set before UseSkill, so a skill that completes at once still finds the
            // phase SkillAnimationComplete looks for.
            _currentPhase = Boss4003FridgePhase::InSkill;
            _chosenSkill = engine::Random::Global().Range(0, SKILL_FIELDS);
            if (SkillBase* skill = SkillAt(static_cast<size_t>(_chosenSkill)))
                skill->UseSkill();
        }
        break;
    }
    case Boss4003FridgePhase::InSkill: {
        // The skill's end brings it home; a skill that is missing or over without telling does too.
        const SkillBase* skill = _chosenSkill >= 0 ? SkillAt(static_cast<size_t>(_chosenSkill)) : nullptr;
        if (!skill || !skill->IsSkillActive())
            _currentPhase = Boss4003FridgePhase::BackIdle;
        break;
    }
    case Boss4003FridgePhase::BackIdle: {
        const engine::Vector3 home = controller->SpawnPlace(0);
        StraightMovingInAir(home, false);
        if ((home - GetTransform().Position()).Length() < PLACE_REACHED) {
            // The number stays on the door for the whole trip and goes back to 0 only at home,
            // just before the controller returns to Phase2.
            ShowText(0);
            _currentPhase = Boss4003FridgePhase::Idle;
            controller->SetPhase(Boss4003Phase::Phase2);
        }
        break;
    }
    // In Idle the fridge waits for FeedSuccess.
    default:
        break;
    }
}

void Boss4003Fridge::SkillAnimationComplete() {
    // A completion told in another phase is ignored; otherwise it could turn the fridge back on
    // its way out or send an idle one home.
    if (_currentPhase == Boss4003FridgePhase::InSkill)
        _currentPhase = Boss4003FridgePhase::BackIdle;
}

void Boss4003Fridge::ShowText(int count) {
    if (engine::TextRenderer* text = _textCount.Get())
        text->SetText(std::to_string(count));
}

// Does not look at the current phase. It relies on OnFeedSuccess, which leaves WaitFeeding before
// calling it and so calls it once per completed feeding.
void Boss4003Fridge::FeedSuccess() {
    _currentPhase = Boss4003FridgePhase::ToPosition;
}

void Boss4003Fridge::PlayDead() {
    if (const EnemyTemplate* row = GetEnemyTemplate())
        PlayAnimation(row->AnimationDie);
}
