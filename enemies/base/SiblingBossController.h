#pragma once
#include "enemies/base/BossBase.h"

// The boss a wave owns when the visible parts are separate entities (the fridge boss).
class SiblingBossController : public BossBase {
public:
    GAME_TYPE_KEY(SiblingBossController);
    EnumSideType SideType() const override { return EnumSideType::Undefined; }
};
