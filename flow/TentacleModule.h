#pragma once
#include <string>

#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The weapon loadout and the equipment shop.
class TentacleModule : public SingletonModule<TentacleModule> {
public:
    GAME_TYPE_KEY(TentacleModule);
    TentacleModule();
    ~TentacleModule() override;

    // Queues the assets of the armed weapons for the level's load.
    static void LoadEquippedTentacleAsset();
    static bool IsOwnedTentacle(int tentacleID);
    // True when the weapon was unlocked now.
    static bool UnlockTentacle(int tentacleID, int source);
    // The armed weapon ids joined with ",".
    static std::string GetEquippedTentacleStr();
};
