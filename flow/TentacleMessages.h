#pragma once
#include "framework/core/GameMessage.h"

// The messages of the weapon loadout, on TentacleModule's bus.

// The shop cards changed.
class SlotRefreshMessage : public GameMessage {
public:
    GAME_TYPE_KEY(SlotRefreshMessage);
    SlotRefreshMessage() : GameMessage(TYPE) {}
    void Assemble() {}
    void Reset() override {}
};

// The armed legs changed.
class NewTentacleEquipMessage : public GameMessage {
public:
    GAME_TYPE_KEY(NewTentacleEquipMessage);
    NewTentacleEquipMessage() : GameMessage(TYPE) {}
    void Assemble() {}
    void Reset() override {}
};

// A weapon was unlocked.
class TentacleUnlockMessage : public GameMessage {
public:
    GAME_TYPE_KEY(TentacleUnlockMessage);
    TentacleUnlockMessage() : GameMessage(TYPE) {}
    int TentacleID = 0;
    void Assemble(int id) { TentacleID = id; }
    void Reset() override { TentacleID = 0; }
};

// A shop card was picked up to be dragged onto a leg.
class SlotSelectMessage : public GameMessage {
public:
    GAME_TYPE_KEY(SlotSelectMessage);
    SlotSelectMessage() : GameMessage(TYPE) {}
    int SelectedID = 0;
    void Assemble(int id) { SelectedID = id; }
    void Reset() override { SelectedID = 0; }
};
