#pragma once
#include <memory>

#include "battle/buffs/EnumBuffType.h"
#include "battle/buffs/IBuffQuery.h"
#include "battle/roles/BattleObjectInfo.h"
#include "battle/roles/DamageResult.h"
#include "battle/roles/EnumSideType.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class AnimationController;
class EffectInfo;
class IBuffTarget;
class ISkillTarget;

// A fighting object of the battle: the player's craft, every enemy and boss. Ticked by its
// owning module, not by the frame loop's hooks.
class BaseRole : public engine::Component {
public:
    ~BaseRole() override;

    virtual EnumSideType SideType() const { return _sideType; }
    // Subclasses may return their own kind of record; absent until one is set.
    virtual BattleObjectInfo* PropertyInfo() const { return _propertyInfo.get(); }
    virtual void Initialize() {}
    virtual void Deinitialize() {}
    virtual void UpdateByModule() {}
    virtual void LateUpdateByModule() {}
    // A hit landed on this role.
    virtual void GetDamage(DamageResult /*damageResult*/) {}
    // Shows a hit effect on this role.
    virtual void SetEffect(const EffectInfo& /*effectInfo*/) {}
    virtual void AddOnBuff(int /*buffID*/) {}
    virtual engine::Vector3 GetHitPosition() const;
    // The one test of death: no stats, or no health left.
    virtual bool IsDead() const;
    // What buffs may do to this role beyond its stats (its kind, its alpha); none by default.
    virtual IBuffTarget* GetBuffTarget() { return nullptr; }
    // Skill and projectile hits deal their damage only to the roles that take it (the player
    // and the enemies); any other role hit is told of the hit with no damage.
    virtual bool TakesSkillDamage() const { return false; }

    // Its ISkillTarget side (null for a plain target), remembered by type: the targeting asks it
    // of every enemy for every search.
    ISkillTarget* AsSkillTarget() const;

    void SetPropertyInfo(std::unique_ptr<BattleObjectInfo> propertyInfo);
    AnimationController* GetAnimationController() const { return _animationController.get(); }

    // Inline, with the container's quick no first: asked of every enemy by every target search.
    bool ContainsBuffOfType(EnumBuffType type) const {
        return _buffContainer != nullptr && _buffContainer->MayContainBuffOfType(type) &&
               _buffContainer->ContainsBuffOfType(type);
    }
    // An invisible enemy is invisible only while far enough from the player; an AntiInvisible
    // buff cancels it. A role that is not attackable still receives hits, with no damage.
    bool IsAttackable() const;

protected:
    BaseRole();

    EnumSideType _sideType = EnumSideType::Undefined;
    // Created by the subclass's initialisation; may stay absent.
    std::unique_ptr<IBuffQuery> _buffContainer;
    // Shared, so that this header needs only the controller's name.
    std::shared_ptr<AnimationController> _animationController;

private:
    std::unique_ptr<BattleObjectInfo> _propertyInfo;
};
