#include "battle/roles/BaseRole.h"

#include "battle/buffs/IBuffQuery.h"
#include "engine/core/Transform.h"

BaseRole::BaseRole() = default;
BaseRole::~BaseRole() = default;

engine::Vector3 BaseRole::GetHitPosition() const {
    return GetTransform().Position();
}

bool BaseRole::IsDead() const {
    const BattleObjectInfo* info = PropertyInfo();
    return info == nullptr || info->HealthPoint() <= 0;
}

void BaseRole::SetPropertyInfo(std::unique_ptr<BattleObjectInfo> propertyInfo) {
    _propertyInfo = std::move(propertyInfo);
}

bool BaseRole::ContainsBuffOfType(EnumBuffType type) const {
    return _buffContainer != nullptr && _buffContainer->ContainsBuffOfType(type);
}

bool BaseRole::IsAttackable() const {
    if (_buffContainer == nullptr || !_buffContainer->ContainsBuffOfType(EnumBuffType::Invisible) ||
        _buffContainer->ContainsBuffOfType(EnumBuffType::AntiInvisible))
        return true;
    return !_buffContainer->IsFirstInvisibleBuffInvisible();
}
