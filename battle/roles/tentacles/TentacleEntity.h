#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/control/BattleFlowHooks.h"
#include "battle/roles/ISkillCaster.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "framework/core/ClassKey.h"

class AnimationController;
class BaseRole;
class SkillBase;
struct TentacleTemplate;
namespace engine {
class Collider2D;
class SkeletonAnimation;
class Transform;
} // namespace engine

// When a leg may fire: the tentacle row's ActiveWay.
enum class EnumTentacleActive { Undefined = 0, Always = 1, WhileRotating = 2, WhileStaying = 3 };

// What a leg is told to play by state: its row's idle, or the animation of its skill.
enum class EnumAnimationState { Undefined = 0, Idle = 1, Skill1 = 2 };

// One armed weapon on the player's ship: a skill caster with the one skill of its tentacle row,
// its own animation, muzzles and attack collider, and a passive buff for the craft it hangs on.
// It fires when its row's rule allows (always, while the ship turns, or while it stands). In a
// ground battle a leg that points downward folds in towards the ship and stops firing. The player
// entity initialises it at its slot's angle, ticks it and takes it down.
class TentacleEntity : public engine::Component, public ISkillCaster {
public:
    GAME_TYPE_KEY(TentacleEntity);
    static constexpr const char* ATTACK_COLLIDER = "AttackCollider";
    static constexpr const char* SHOOT_POINT = "ShootPoint";
    // The object template's names for the fold angles.
    static constexpr const char* TOWARD_DOWN_FIELD = "TOAWRDDOWN_ANGLE";
    static constexpr const char* WARP_FIELD = "WARP_ANGLE";
    static constexpr float DEFAULT_TOWARD_DOWN_ANGLE = 270;
    static constexpr float DEFAULT_WARP_ANGLE = 70;
    // Where an extended leg stands at slot angle 0; the other slots turn it about the view axis.
    static constexpr engine::Vector3 ORIGIN_OFFSET{0.6f, 0, 1};
    // A world angle read back from a rotation misses a whole degree by a hair.
    static constexpr float ANGLE_EPSILON = 1e-3f;

    TentacleEntity();
    ~TentacleEntity() override;

    void ReadFields(const engine::FieldReader& fields) override;

    void PlayAnimation(int animationID);
    void PlayAnimation(EnumAnimationState animationState);

    // ISkillCaster
    void ReceiveDamageInfo(DamageResult damageResult) override;
    void PlayAnimationBySkill(int animationId) override;
    void SkillAnimationComplete() override;
    engine::Collider2D* GetAttackCollider() override;
    const std::vector<engine::Transform*>& GetShootPoint() override { return _shootPoints; }
    EnumSideType GetSide() const override { return EnumSideType::Player; }
    int GetAttackValue() const override;
    std::string AttackerID() const override;
    std::string AttackerWave() const override { return {}; }

    virtual void Initialize(const EquippedTentacle& tentacleInfo, float angle);
    virtual void Deinitialize();
    virtual void UpdateByModule();
    virtual void UpdateSkill();
    virtual void TerminateSkill();

    bool IsSkillCastConditionFit() const;
    void LateUpdateByModule();
    void CalculateSkillState();
    void CalculateTentacleFoldState();
    void CalculateOriginPosition(float angle);
    void Reset() {}

    bool IsFolded() const { return _isFolded; }
    float TowardDownAngle() const { return _towardDownAngle; }
    void SetTowardDownAngle(float degrees) { _towardDownAngle = degrees; }
    float WarpAngle() const { return _warpAngle; }
    void SetWarpAngle(float degrees) { _warpAngle = degrees; }
    engine::Vector3 EquippedPosition() const { return _equippedPosition; }
    engine::Vector3 FoldedPosition() const { return _foldedPosition; }
    const EquippedTentacle& TentacleInfo() const { return _tentacleInfo; }
    const TentacleTemplate* GetTentacleTemplate() const { return _tentacleTemplate; }
    const std::vector<std::unique_ptr<SkillBase>>& Skills() const { return _skillBases; }
    AnimationController* GetAnimationController() const { return _animationController.get(); }
    // The craft the leg hangs on, which holds its passive and caster buffs.
    BaseRole* Owner() const;

protected:
    EnumTentacleActive ActiveWay() const;
    // Each skill's tick, then its use when it is ready and the rule allows; `mayUse` false only ticks.
    void TickSkills(bool mayUse);
    void TickAnimation();
    // The tutorial holds the legs with the enemies.
    static bool IsPaused();

private:
    void InitializeAnimation();
    void InitializeSkill();
    void InitializePassive();
    void InitializeShootPoint();
    void TakeBackPassive();
    // How far into the fold at this curve input (0 at the range's edge, 1 straight down).
    static float FoldAmount(float input);

    engine::Ref<engine::SkeletonAnimation> _tentacleAnimation;
    float _towardDownAngle = DEFAULT_TOWARD_DOWN_ANGLE;
    float _warpAngle = DEFAULT_WARP_ANGLE;
    std::unique_ptr<AnimationController> _animationController;
    engine::Ref<engine::Collider2D> _attackCollider;
    engine::Vector3 _equippedPosition;
    engine::Vector3 _foldedPosition;
    bool _isFolded = false;
    std::vector<engine::Transform*> _shootPoints;
    // Kept until the leg's object goes: its projectiles still name their skill.
    std::vector<std::unique_ptr<SkillBase>> _skillBases;
    EquippedTentacle _tentacleInfo;
    const TentacleTemplate* _tentacleTemplate = nullptr;
    engine::Ref<BaseRole> _owner;
    // The passive this leg gave its craft, to take back when it goes.
    int _givenPassive = 0;
};
