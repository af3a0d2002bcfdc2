#pragma once
#include "battle/buffs/BuffBase.h"
#include "battle/buffs/EnumProperty.h"

// Changes a stat of the owner while it lasts (bosses keep theirs); its end takes back exactly
// what it added.
class PropertyBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(PropertyBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::PropertyChange; }
    void ReadParams(BuffParams& params) override;
    void Deinitialize() override;
    // Acts only the first time.
    void Refresh() override;
    void Active() override;

private:
    EnumProperty _property = EnumProperty::Undefined;
    float _value = 0;
    float _ratio = 0;
    bool _isActivated = false;
    float _addedRatio = 0;
    float _addedAddOn = 0;
};
