#pragma once
#include "battle/buffs/BuffBase.h"
#include "framework/core/LogModule.h"

// Marker: the player's next hit is absorbed and takes this buff away.
class FragileProtectionBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(FragileProtectionBuff);
    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::FragileProtection; }
    void Initialize(BaseRole* buffOwner) override {
        BuffBase::Initialize(buffOwner);
        LogModule::Debug("生成防护buff");
    }
};
