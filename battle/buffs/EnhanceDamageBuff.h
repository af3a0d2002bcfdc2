/*
 * Declares a buff whose damage counter is zeroed by Initialize and raised by each Refresh on a
 * living owner.
 */
#pragma once
#include "battle/buffs/BuffBase.h"

// Each application after the first hurts the owner more: 2, 4, 6 ...
class EnhanceDamageBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(EnhanceDamageBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::EnhancedDamage; }
    void Initialize(BaseRole* buffOwner) override;
    void Refresh() override;
    void Active() override;
    int AccumulatedDamage() const { return _accumulatedDamage; }

private:
    // What the next application deals, not the sum dealt so far.
    int _accumulatedDamage = 0;
};
