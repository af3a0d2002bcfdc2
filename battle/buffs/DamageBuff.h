#pragma once
#include "battle/buffs/BuffBase.h"

// Damage over time: a fixed damage to the living owner every period. Its hit records have no
// caster. Reports no type of its own (Undefined), as the game always had it.
class DamageBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(DamageBuff);
    using BuffBase::BuffBase;
    void ReadParams(BuffParams& params) override;
    void Initialize(BaseRole* buffOwner) override;
    void UpdateByModule() override;
    void Refresh() override;

private:
    int _periodMs = 0;
    float _period = 0;
    int _damage = 0;
    float _timer = 0;
};
