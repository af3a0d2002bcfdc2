#pragma once
#include "battle/buffs/BuffBase.h"

// Carries a buff for the player: when the carrier loses this one (expiry or death) during a
// battle, the player receives the carried buff.
class FragileProtectionCarrierBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(FragileProtectionCarrierBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::FragileProtectionCarrier; }
    void ReadParams(BuffParams& params) override;
    void Initialize(BaseRole* buffOwner) override;
    void Deinitialize() override;
    int CarriedBuffID() const { return _carriedBuffID; }

private:
    int _carriedBuffID = 0;
};
