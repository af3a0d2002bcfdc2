#pragma once
#include <cstddef>

#include "battle/buffs/BuffBase.h"

// A normal enemy that dies with it hurts every role around it, once.
class ExplosionWhenDeathBuff : public BuffBase {
public:
    GAME_BUFF_CLASS(ExplosionWhenDeathBuff);
    // Physics layers 10 and 11: the player's and the enemies' hit colliders.
    static constexpr unsigned HIT_MASK = 3072;
    static constexpr std::size_t STACK_HITS = 64;

    using BuffBase::BuffBase;
    EnumBuffType BuffType() const override { return EnumBuffType::ExplosionWhenDeath; }
    void ReadParams(BuffParams& params) override;
    // Sent by the owner's death.
    void ForceActive() override;
    bool HasExploded() const { return _hasExploded; }

private:
    float _radius = 0;
    int _damage = 0;
    bool _hasExploded = false;
};
