#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/roles/BaseRole.h"
#include "battle/roles/ISkillCaster.h"
#include "battle/skills/ISkillCasterKind.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ClassKey.h"
class BuffContainer;
class SkillBase;
class TentacleEntity;
enum class EnumPlayerMove;
struct RoleTemplate;

// The player's craft in battle, on the chosen role's template: the role's two skills, the legs of
// the armed weapons around the turning ship, a buff container and an animation controller. It
// takes hits with a grace time, flashes red when hurt, moves along the ground (stopped by move
// blockers) and turns its ship. The player module creates, ticks and steers it.
//
// The template holds the children "SpaceShip" (the turning body that carries the legs), under it
// "SpaceShipComponent" (the skeleton and its renderers), optionally "AttackCollider", and any
// number of "ShootPoint" muzzles; the body's collider sits on the craft's own object.
class PlayerEntity : public BaseRole, public ISkillCaster, public ISkillCasterKind {
public:
    GAME_TYPE_KEY(PlayerEntity);
    static constexpr const char* SPACE_SHIP = "SpaceShip";
    static constexpr const char* SPACE_SHIP_COMPONENT = "SpaceShipComponent";
    static constexpr const char* ATTACK_COLLIDER = "AttackCollider";
    static constexpr const char* SHOOT_POINT = "ShootPoint";
    static constexpr const char* MOVE_BLOCKER_LAYER = "MoveBlocker";
    static constexpr float START_MOVE_SPEED = 2;
    // Hits within this much battle time of the last one are ignored.
    static constexpr double GRACE_SECONDS = 1.0;
    // The hurt flash: white to red and back, twice this.
    static constexpr float FLASH_SECONDS = 0.15f;
    // Given on revive: the revive's protection row.
    static constexpr int REVIVE_BUFF_ID = 8001;
    // The rotation tutorial the ship's angle is reported to.
    static constexpr int ROTATE_TUTORIAL = 2;
    static constexpr int MAX_BLOCKERS = 5;
    // The analytics ids of a hit without a caster (damage over time).
    static constexpr const char* NO_CASTER = "none";

    PlayerEntity();
    ~PlayerEntity() override;

    EnumSideType SideType() const override { return EnumSideType::Player; }
    void Initialize() override;
    void Deinitialize() override;
    void UpdateByModule() override;
    void LateUpdateByModule() override;
    void GetDamage(DamageResult damageResult) override;
    void AddOnBuff(int buffID) override;
    bool TakesSkillDamage() const override { return true; }
    EnumCasterKind CasterKind() const override { return EnumCasterKind::Player; }

    void ReceiveDamageInfo(DamageResult damageResult) override;
    void PlayAnimationBySkill(int animationId) override;
    void SkillAnimationComplete() override;
    engine::Collider2D* GetAttackCollider() override;
    const std::vector<engine::Transform*>& GetShootPoint() override { return _shootPoints; }
    EnumSideType GetSide() const override { return EnumSideType::Player; }
    int GetAttackValue() const override;
    std::string AttackerID() const override { return PLAYER_ID; }
    std::string AttackerWave() const override { return PLAYER_ID; }

    void StartAnimation();
    void UpdateSkill();
    void PlayerRevive();
    void PlayerMove(EnumPlayerMove direction);
    void PlayerRotate(EnumPlayerMove direction);
    // Legs counted from 1.
    void PlayerAttack(int index);
    float GetPlayerMoveSpeed() const;
    float GetPlayerRotateSpeed() const { return GetPlayerMoveSpeed(); }
    // Neither skill is active.
    bool IsSkillAvailable() const;
    float GetSkillCoolDownProgress(int index) const;
    bool UseSkill(int index);
    void PlayVictory();
    void PlayDefeated();

    BuffContainer* GetBuffContainer() const { return _buffs; }
    const SkillBase* Skill(int index) const;
    engine::SceneObject* SpaceShip() const { return _spaceShip.Get(); }
    std::size_t LegCount() const { return _tentacleEntities.size(); }
    engine::SceneObject* Leg(std::size_t index) const;
    TentacleEntity* Tentacle(std::size_t index) const;
    // The angle of leg i of n around the ship, in degrees: the first at -90, the rest evenly spaced.
    static float LegAngle(int index, int count);

private:
    static constexpr const char* PLAYER_ID = "Player";

    void PlayRowAnimation(int animationID);
    void Flash(float amount);
    void AddLegs();
    void TrackHit(const char* eventName, const DamageResult& damageResult) const;

    engine::Ref<engine::SceneObject> _spaceShip;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::Collider2D> _attackCollider;
    engine::Transform* _spaceComponentTransform = nullptr;
    // What the hurt flash tints.
    std::vector<engine::Ref<engine::SkeletonRenderer>> _skeletonRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Transform*> _shootPoints;
    std::vector<engine::Ref<TentacleEntity>> _tentacleEntities;
    std::vector<engine::Collider2D*> _blockers;
    engine::ContactFilter2D _contactFilter2D;
    engine::Tween _damageTweener;
    double _lastDamageTime = 0;
    bool _hasBeenHit = false;
    std::array<std::unique_ptr<SkillBase>, 2> _skillBases;
    const RoleTemplate* _roleTemplate = nullptr;
    BuffContainer* _buffs = nullptr; // owned by the role's buff query
};
