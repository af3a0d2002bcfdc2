/*
 * Adds a ratio and a flat amount to the owner's move speed once, and subtracts the same amounts
 * when the buff ends.
 */
#include "battle/buffs/PropertyBuff.h"

#include "battle/roles/BaseRole.h"
#include "framework/config/BuffParamFormat.h"

void PropertyBuff::ReadParams(BuffParams& params) {
    _property = static_cast<EnumProperty>(params.Ints[0]);
    _value = params.Floats[1];
    _ratio = params.Floats[2];
}

void PropertyBuff::Refresh() {
    BuffBase::Refresh();
    // Refreshing a held buff must not add the change a second time.
    if (!_isActivated)
        Active();
}

void PropertyBuff::Active() {
    _isActivated = true;
    if (OwnerIsBoss() || !_buffOwner)
        return;
    BattleObjectInfo* info = _buffOwner->PropertyInfo();
    if (!info || _property != EnumProperty::MoveSpeed)
        return;
    info->SetMoveSpeedChangeRatio(info->MoveSpeedChangeRatio() + _ratio);
    info->SetMoveSpeedAddOn(info->MoveSpeedAddOn() + _value);
    // Recorded only when really applied; for a boss or another property both stay 0 and the end
    // subtracts nothing. Ratios 0.2 and 0.3 from two buffs sum to 0.5, and ending the first leaves
    // 0.3.
    _addedRatio = _ratio;
    _addedAddOn = _value;
}

void PropertyBuff::Deinitialize() {
    BuffBase::Deinitialize();
    if (_isActivated && _buffOwner) {
        if (BattleObjectInfo* info = _buffOwner->PropertyInfo()) {
            info->SetMoveSpeedChangeRatio(info->MoveSpeedChangeRatio() - _addedRatio);
            info->SetMoveSpeedAddOn(info->MoveSpeedAddOn() - _addedAddOn);
        }
    }
    _addedRatio = 0;
    _addedAddOn = 0;
    _isActivated = false;
}
