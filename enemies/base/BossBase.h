#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/IBuffTarget.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/ISkillCasterKind.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/ClassKey.h"

class BuffContainer;
class SkillBase;
namespace engine {
class Collider2D;
class SkeletonAnimation;
class Transform;
} // namespace engine

// The base of the chapter bosses and the pattern they share: a skill list from the enemy row, a
// hit collider, shoot points, entrance and death cut-scenes, a health bar message on every hit
// and a death that waits for its cut-scene before leaving. Each boss sets its own steps through
// the hooks; the helpers below are the shared steps and movements.
class BossBase : public BaseEnemy, public ISkillCaster, public ISkillCasterKind, public IBuffTarget {
public:
    // How far the move-out point lies from the player centre.
    static constexpr float MOVE_OUT_DISTANCE = 12;
    static constexpr int MAX_SKILL_FIELDS = 5;

    BossBase();
    ~BossBase() override;

    EnumSideType SideType() const override { return EnumSideType::Enemy; }
    // The base step, then the hit-collider child.
    void Initialize() override;
    void Deinitialize() override;
    // The shared frame: animation; nothing more during a cut-scene or after death; then the
    // boss's own tweens, buffs, AI and skills.
    void UpdateByModule() override;
    // The shared hit: target buff, health, the boss's own phase rules, the health message, the
    // hurt or death animation and, at the end of the health, the death routine.
    void GetDamage(DamageResult damageResult) override;
    IBuffTarget* GetBuffTarget() override { return this; }

    virtual void InitializeAnimation();
    virtual void InitializeSkill() {}

    // Plays the row on the boss's animation controller when it has one (cut-scene tracks).
    void PlayAnimation(int id);

    // ISkillCaster
    void ReceiveDamageInfo(DamageResult) override {}
    void PlayAnimationBySkill(int animationId) override { PlayAnimation(animationId); }
    void SkillAnimationComplete() override {}
    engine::Collider2D* GetAttackCollider() override { return _attackCollider.Get(); }
    const std::vector<engine::Transform*>& GetShootPoint() override { return _shootPoints; }
    EnumSideType GetSide() const override { return EnumSideType::Enemy; }
    int GetAttackValue() const override { return 1; }
    std::string AttackerID() const override;
    std::string AttackerWave() const override;
    EnumCasterKind CasterKind() const override { return EnumCasterKind::Boss; }

    // IBuffTarget
    EnumBuffTargetKind BuffTargetKind() const override { return EnumBuffTargetKind::Boss; }
    void SetAlpha(float) override {}
    ISkillCaster* BuffCaster() override { return this; }

    engine::Transform* HitCollider() const { return _hitCollider; }
    const std::vector<std::unique_ptr<SkillBase>>& Skills() const { return _skillBases; }
    SkillBase* SkillAt(size_t index) const {
        return index < _skillBases.size() ? _skillBases[index].get() : nullptr;
    }
    engine::SkeletonAnimation* SkeletonAnimation() const { return _skeletonAnimation.Get(); }
    // A hit's red flash is under way.
    bool IsFlashing() const { return _damageTweener.IsActive(); }
    BuffContainer* Buffs() const { return _buffs; }
    bool IsDying() const { return _isDying; }
    // Health over its limit; 0 for a boss without health.
    float HealthRatio() const;

    // The shared movements (distances in world units, speeds per second).
    // Orbit the player centre at `radius` (the boss's radius rule gives it), k per boss, s the
    // sense (+1 or -1). With `face`, the boss turns to the player, offset by `faceOffset` degrees.
    void MoveAroundPlayer(float k, float radius, float sense, bool face, bool mirrored, float faceOffset);
    // Nose first toward the target: turn by the factor speed/60/k, then fly along the right axis.
    void StraightMovingInAirTurning(engine::Vector3 target, float k, bool mirrored);
    void LookAtTarget(engine::Vector3 target, bool mirrored);
    // Straight toward the target without turning (negated when asked).
    void StraightMovingInAir(engine::Vector3 target, bool negate);
    // The point 12 units from the player centre in the boss's direction.
    engine::Vector3 MoveOutPoint() const;

protected:
    // The pattern's start steps for the common bosses: buffs, animation (and idle), skills read
    // up to `skillFields`, shoot points, the attack collider, the stats, then the entrance.
    void InitializeBossPattern(int skillFields, bool playIdle, bool withSpeed);
    void CreateBuffContainer();
    // Skill..Skill<fieldCount> of the row, from the first, stopping at the first 0.
    void BuildSkills(int fieldCount);
    void CollectShootPoints();
    void FindAttackCollider();
    void BuildBossInfo(bool withSpeed);
    void AddBuff(int buffID);
    // The boss's own phase or status changes on a hit, given the new health ratio.
    virtual void OnHealthChanged(float /*ratio*/) {}
    // A boss driven by a tween sequence steps it here, by the frame time.
    virtual void StepTweens(float /*deltaTime*/) {}
    // A boss whose schedule reads whether its skills are active acts here, once they have stepped.
    virtual void AfterSkills() {}
    virtual bool ResetsRotationOnDeath() const { return true; }
    // Appended to the spawn point's guid in AttackerID ("_body", "_head" ...).
    virtual std::string AttackerSuffix() const { return {}; }
    void ReportHealth();
    void StartDeath();
    engine::Routine DelayToDestroy();
    // A walking boss faces the player once it stands more than `slack` (or a frame's move) away,
    // its shoot points turned with it: true when it turned, into `facingLeft`, so that the boss
    // mirrors its own skeleton.
    bool TurnToPlayer(float slack, bool& facingLeft);
    // The red flash of a hit, out and back, on the skeleton's renderer.
    void FlashHurt();
    // Ends a flash under way and leaves the skeleton untinted.
    void StopFlash();
    void Tint(engine::Color color);

    static constexpr float FLASH_SECONDS = 0.15f;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Tween _damageTweener;
    std::vector<std::unique_ptr<SkillBase>> _skillBases;
    engine::Transform* _hitCollider = nullptr;
    std::vector<engine::Transform*> _shootPoints;
    engine::Ref<engine::Collider2D> _attackCollider;
    BuffContainer* _buffs = nullptr;
    bool _isDying = false;
};
