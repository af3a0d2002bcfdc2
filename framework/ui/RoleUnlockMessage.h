#pragma once
#include "framework/core/GameMessage.h"

// A role was unlocked or chosen; on the UI module's bus.
class RoleUnlockMessage : public GameMessage {
public:
    GAME_TYPE_KEY(RoleUnlockMessage);
    RoleUnlockMessage() : GameMessage(TYPE) {}

    int UnlockID = 0;
    void Assemble(int unlockID) { UnlockID = unlockID; }
    void Reset() override { UnlockID = 0; }
};
