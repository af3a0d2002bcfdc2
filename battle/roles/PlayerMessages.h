#pragma once
#include "framework/core/GameMessage.h"

// The player messages, all on PlayerModule's bus.

// The player's health changed: DamagePoint above 0 for damage taken, 0 for a revive, -1 for a heal.
class PlayerGetHitMessage : public GameMessage {
public:
    GAME_TYPE_KEY(PlayerGetHitMessage);
    PlayerGetHitMessage() : GameMessage(TYPE) {}

    int CurrentHP = 0;
    int DamagePoint = 0;
    void Assemble(int currentHP, int damagePoint) {
        CurrentHP = currentHP;
        DamagePoint = damagePoint;
    }
    void Reset() override {
        CurrentHP = 0;
        DamagePoint = 0;
    }
};

// A player skill started.
class PlayerUseSkillMessage : public GameMessage {
public:
    GAME_TYPE_KEY(PlayerUseSkillMessage);
    PlayerUseSkillMessage() : GameMessage(TYPE) {}
    void Assemble() {}
};

// A player skill's animation ended.
class PlayerSkillEndMessage : public GameMessage {
public:
    GAME_TYPE_KEY(PlayerSkillEndMessage);
    PlayerSkillEndMessage() : GameMessage(TYPE) {}
    void Assemble() {}
};

// The bought health limit changed (the equipment screen shows it).
class HealthLimitChangedMessage : public GameMessage {
public:
    GAME_TYPE_KEY(HealthLimitChangedMessage);
    HealthLimitChangedMessage() : GameMessage(TYPE) {}
    void Assemble() {}
};
