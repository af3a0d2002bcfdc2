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
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "framework/core/ClassKey.h"

class BuffContainer;
class SkillBase;
namespace engine {
class Collider2D;
class SkeletonAnimation;
class Transform;
} // namespace engine

enum class EnumArchimedeanSprialAngle { Undefined = 0, Clockwise = 1, CounterClockwise = 2 };
enum class EnumSwingDirection { Undefined = 0, ToLeft = 1, ToRight = 2 };

// The ordinary wave enemy of air and ground battles: picks a target, moves by its row's move
// kind, uses its one skill in range, rams what it reaches, flashes and shakes when hit, shows a
// damaged skin at half health and reports its death to the spawning module.
class NormalEnemy : public BaseEnemy, public ISkillCaster, public ISkillCasterKind, public IBuffTarget {
public:
    GAME_TYPE_KEY(NormalEnemy);
    // Layer of the colliders that stop ground walkers.
    static constexpr const char* MOVE_BLOCKER_LAYER = "MoveBlocker";
    static constexpr int MAX_BLOCKER_HITS = 5;
    // A ground battle brings an enemy left this far behind back in front of the player.
    static constexpr float CATCH_UP_DISTANCE = 16;
    static constexpr float CONFUSED_SEARCH_RADIUS = 15;
    static constexpr float SPIRAL_RADIUS = 5;
    static constexpr float SPIRAL_GROUND_HEIGHT = -2;
    static constexpr float FLASH_SECONDS = 0.15f;
    static constexpr float SHAKE_SECONDS = 0.35f;
    static constexpr float ALPHA_SECONDS = 0.3f;
    static constexpr const char* DAMAGED_SKIN = "Damaged";
    // The all-white look of a hit, worn this long.
    static constexpr const char* FLASH_SKIN = "Flash";
    static constexpr float WHITE_FLASH_SECONDS = 0.1f;

    NormalEnemy();
    ~NormalEnemy() override;

    EnumSideType SideType() const override { return EnumSideType::Enemy; }
    void Initialize() override;
    void Deinitialize() override;
    void UpdateByModule() override;
    void GetDamage(DamageResult damageResult) override;
    void SetEffect(const EffectInfo& effectInfo) override;
    void AddOnBuff(int buffID) override;
    IBuffTarget* GetBuffTarget() override { return this; }

    void AI() override;
    void MoveToTarget(engine::Vector3 position) override;

    // ISkillCaster
    void ReceiveDamageInfo(DamageResult damageResult) override;
    void PlayAnimationBySkill(int animationId) override;
    void SkillAnimationComplete() override;
    engine::Collider2D* GetAttackCollider() override { return _attackCollider.Get(); }
    const std::vector<engine::Transform*>& GetShootPoint() override { return _shootPoints; }
    EnumSideType GetSide() const override { return SideType(); }
    int GetAttackValue() const override;
    std::string AttackerID() const override;
    std::string AttackerWave() const override;
    EnumCasterKind CasterKind() const override { return EnumCasterKind::NormalEnemy; }

    // IBuffTarget
    EnumBuffTargetKind BuffTargetKind() const override { return EnumBuffTargetKind::NormalEnemy; }
    void SetAlpha(float alpha) override;
    ISkillCaster* BuffCaster() override { return this; }

    virtual void CollisionOnPlayer();
    void CollisionOnOtherEnemy(BaseRole* other);
    // The ram of a kamikaze: the player takes the self-destruct hit, then this enemy dies.
    void SelfDestruct();

    engine::Collider2D* GetHitCollider() const { return _hitCollider.Get(); }
    bool IsFlippedAxisX() const { return _isFlippedAxisX; }
    bool IsFlippedAxisY() const { return _isFlippedAxisY; }
    void SetFlippedAxes(bool flippedX, bool flippedY);
    SkillBase* Skill() const { return _skill.get(); }
    BuffContainer* Buffs() const { return _buffs; }
    BaseRole* Target() const { return _target.Get(); }
    engine::SkeletonAnimation* Skeleton() const { return _skeleton.Get(); }
    float CurrentAlpha() const { return _currentAlpha; }
    bool IsFlashing() const { return static_cast<bool>(_damageTweener); }
    bool IsDamagedSkin() const { return _isChanged; }
    EnumArchimedeanSprialAngle SpiralSense() const { return _archimedeanSprialAngle; }
    EnumSwingDirection SwingDirection() const { return _swingDirection; }

    // One frame of the spiral around the position: false, with nothing done, while farther than
    // the spiral's radius (the mover flies straight then). Sets the sense when it has none.
    static bool SpiralStep(engine::Transform& transform, engine::Vector3 position, float speed,
                           EnumArchimedeanSprialAngle& sense, bool mirrored);

protected:
    EnemyInfo* Info() const;
    float Speed() const;
    // A chickenised, grabbed or stunned enemy does nothing of its own.
    bool IsHeld() const;
    bool IsConfused() const;
    // Keeps, drops or changes the target as the confusion rules say; false when none is left.
    bool ChooseTarget();
    bool SkillLetsMove() const;
    // The row's death effect and sound, when the object is shown.
    void ShowDeath();
    // What a kill ends with; the default sets off an explode-on-death buff and reports the death.
    virtual void OnKilled(const DamageResult& damageResult);
    // The hit that lands on a live enemy: health, skin, flash and shake, and the kill.
    void TakeHit(const DamageResult& damageResult);

    void MoveStraightInAir(engine::Vector3 position, bool mirror);
    // False when a move blocker ahead stopped it (blockerTest only).
    bool MoveAlongGround(engine::Vector3 position, bool blockerTest);
    void MoveSpiral(engine::Vector3 position, bool mirror);
    void MoveSwing(engine::Vector3 position);
    void FaceAngle(float degrees);
    void FlipAxisXCheck(bool isInit);
    void FlipAxisYCheck();
    void ApplyFlip();
    void StartFlash();
    // Ends a running flash and puts the enemy's own look back.
    void StopFlash();
    void RestoreSkin();
    void Tint(engine::Color color);
    void PlayRowAnimation(int animationID);
    void ReportMoveMethod(int moveMethod);

    bool _isFlippedAxisX = false;
    bool _isFlippedAxisY = false;
    std::unique_ptr<SkillBase> _skill;
    std::vector<engine::Transform*> _shootPoints;
    engine::Ref<engine::Collider2D> _attackCollider;
    engine::Ref<engine::Collider2D> _hitCollider;
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    engine::Tween _damageTweener;
    engine::Tween _alphaTweener;
    engine::Tween _shakeTweener;
    float _currentAlpha = 1;
    engine::Ref<BaseRole> _target;
    EnumArchimedeanSprialAngle _archimedeanSprialAngle = EnumArchimedeanSprialAngle::Undefined;
    EnumSwingDirection _swingDirection = EnumSwingDirection::Undefined;
    engine::ContactFilter2D _contactFilter2D;
    bool _isChanged = false;
    BuffContainer* _buffs = nullptr;
    bool _moveMethodReported = false;
};
