#pragma once
#include <string>
#include <string_view>

#include "framework/core/GameMessage.h"

class BaseEnemy;
class BaseWave;

// The battle messages, all on GameControlModule's bus.

// The level's data is loaded and its scene built; the level-loading page may finish its bar.
class LevelLoadCompleteMessage : public GameMessage {
public:
    GAME_TYPE_KEY(LevelLoadCompleteMessage);
    LevelLoadCompleteMessage() : GameMessage(TYPE) {}
    void Assemble() {}
};

// The level could not be loaded or built; nothing of it stands. Reason names the file and key.
class LevelLoadFailedMessage : public GameMessage {
public:
    GAME_TYPE_KEY(LevelLoadFailedMessage);
    LevelLoadFailedMessage() : GameMessage(TYPE) {}

    std::string Reason;
    void Assemble(std::string_view reason) { Reason.assign(reason); }
    void Reset() override { Reason.clear(); }
};

// The player's entrance is over: the battle starts.
class PlayerEnterCompleteMessage : public GameMessage {
public:
    GAME_TYPE_KEY(PlayerEnterCompleteMessage);
    PlayerEnterCompleteMessage() : GameMessage(TYPE) {}
    void Assemble() {}
};

// How far the level has come: ground distance or kills.
class LevelProgressUpdateMessage : public GameMessage {
public:
    GAME_TYPE_KEY(LevelProgressUpdateMessage);
    LevelProgressUpdateMessage() : GameMessage(TYPE) {}

    float FinishTarget = 0;
    float TotalTarget = 0;
    void Assemble(float finishTarget, float totalTarget) {
        FinishTarget = finishTarget;
        TotalTarget = totalTarget;
    }
    void Reset() override {
        FinishTarget = 0;
        TotalTarget = 0;
    }
};

// A boss was damaged.
class BossHPChangedMessage : public GameMessage {
public:
    GAME_TYPE_KEY(BossHPChangedMessage);
    BossHPChangedMessage() : GameMessage(TYPE) {}

    int TotalHP = 0;
    int CurrentHP = 0;
    void Assemble(int totalHP, int currentHP) {
        TotalHP = totalHP;
        CurrentHP = currentHP;
    }
    void Reset() override {
        TotalHP = 0;
        CurrentHP = 0;
    }
};

// A building enemy was destroyed.
class BuildingDestroyMessage : public GameMessage {
public:
    GAME_TYPE_KEY(BuildingDestroyMessage);
    BuildingDestroyMessage() : GameMessage(TYPE) {}
    void Assemble() {}
};

// The player hit a building enemy; its wave may start.
class PlayerAttackBuildingMessage : public GameMessage {
public:
    GAME_TYPE_KEY(PlayerAttackBuildingMessage);
    PlayerAttackBuildingMessage() : GameMessage(TYPE) {}

    // The building enemy; the waves know it by its spawn point.
    BaseEnemy* AttackedEnemy = nullptr;
    void Assemble(BaseEnemy* attackedEnemy) { AttackedEnemy = attackedEnemy; }
    void Reset() override { AttackedEnemy = nullptr; }
};

// The player's craft touched a ground wave's trigger.
class PlayerStepOnWaveTriggerMessage : public GameMessage {
public:
    GAME_TYPE_KEY(PlayerStepOnWaveTriggerMessage);
    PlayerStepOnWaveTriggerMessage() : GameMessage(TYPE) {}

    BaseWave* TriggeredWave = nullptr;
    void Assemble(BaseWave* triggeredWave) { TriggeredWave = triggeredWave; }
    void Reset() override { TriggeredWave = nullptr; }
};
