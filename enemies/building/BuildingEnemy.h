#pragma once
#include <string>
#include <vector>

#include "battle/control/BattleSounds.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/skills/ISkillTarget.h"
#include "enemies/building/DestructableBuilding.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/ClassKey.h"

class DestructableBuilding;
namespace engine {
class ClipAnimator;
class Collider2D;
} // namespace engine

// A destructible building of a building wave: never moves or attacks, announces every hit and
// its fall to battle control, shows its three looks and leaves the field two seconds after it
// collapses.
class BuildingEnemy : public BaseEnemy, public ISkillTarget {
public:
    GAME_TYPE_KEY(BuildingEnemy);
    static constexpr int HIT_SOUND = BattleSounds::BUILDING_HIT;
    static constexpr int DAMAGED_SOUND = BattleSounds::BUILDING_DAMAGED;
    static constexpr int COLLAPSE_SOUND = BattleSounds::BUILDING_COLLAPSE;
    static constexpr const char* HIT_STATE = "Building_01_damage";
    static constexpr double LEAVE_SECONDS = 2;

    void ReadFields(const engine::FieldReader& fields) override;
    void Initialize() override;
    void GetDamage(DamageResult damageResult) override;
    void AI() override {}

    EnumSkillTargetKind SkillTargetKind() const override { return EnumSkillTargetKind::Building; }

    DestructableBuilding* Looks() const { return _destructableBuilding.Get(); }
    const std::vector<engine::Ref<engine::Collider2D>>& Colliders() const { return _collider2Ds; }

    // Child paths of the two clip players of the hit.
    std::string NormalHitPath = "Perfect";
    std::string DamagedHitPath = "UnderAttack";

private:
    void SelfDestruct();
    engine::Routine DelayToLeave();
    void PlayHit(engine::ClipAnimator* animator);

    engine::Ref<DestructableBuilding> _destructableBuilding;
    std::vector<engine::Ref<engine::Collider2D>> _collider2Ds;
    engine::Ref<engine::ClipAnimator> _noramlHit;
    engine::Ref<engine::ClipAnimator> _damagedHit;
};
