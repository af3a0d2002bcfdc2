#pragma once
#include "battle/buffs/BuffBase.h"

// Pushes a living normal enemy away from the player every frame. Reports no type of its own
// (Undefined), as the game always had it.
class BlowAwayBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(BlowAwayBuff);
    using BuffBase::BuffBase;
    void ReadParams(BuffParams& params) override;
    void UpdateByModule() override;

private:
    float _force = 0;
};
