/*
 * Answers the questions shared by every role, about death, targeting and visibility, from its
 * stats record and buff container, both of which may be absent.
 */
#include "battle/roles/BaseRole.h"

#include "battle/buffs/IBuffQuery.h"
#include "battle/skills/ISkillTarget.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Transform.h"

BaseRole::BaseRole() = default;
BaseRole::~BaseRole() = default;

engine::Vector3 BaseRole::GetHitPosition() const {
    return GetTransform().Position();
}

// Goes through the virtual PropertyInfo, so a subclass with its own record is judged by that one.
bool BaseRole::IsDead() const {
    const BattleObjectInfo* info = PropertyInfo();
    return info == nullptr || info->HealthPoint() <= 0;
}

ISkillTarget* BaseRole::AsSkillTarget() const {
    return engine::CachedCast<ISkillTarget>(const_cast<BaseRole*>(this));
}

void BaseRole::SetPropertyInfo(std::unique_ptr<BattleObjectInfo> propertyInfo) {
    _propertyInfo = std::move(propertyInfo);
}

bool BaseRole::IsAttackable() const {
    if (!ContainsBuffOfType(EnumBuffType::Invisible) || ContainsBuffOfType(EnumBuffType::AntiInvisible))
        return true;
    // The container exists here, because ContainsBuffOfType above returned true for Invisible.
    return !_buffContainer->IsFirstInvisibleBuffInvisible();
}
