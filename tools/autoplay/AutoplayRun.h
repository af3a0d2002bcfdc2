#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "battle/control/EnumGameResult.h"
#include "engine/core/AppOptions.h"

namespace autoplay {

// One level played headless by a bot, from a boot of the real game.
struct RunOptions {
    engine::AppOptions game; // data and content folders, seed, settings
    int level = 1001;
    std::string bot = "simple";
    double maxSeconds = 600; // of battle time
    std::string screenshot;  // written at shotAt seconds of battle time, when named
    double shotAt = 0;
    // Called after every battle frame, for a caller that watches the fight as it goes.
    std::function<void()> onFrame;
};

struct RunResult {
    int level = 0;
    EnumGameResult result = EnumGameResult::Undefined;
    bool timedOut = false;
    std::string failure; // why the level never ran, when it did not
    double battleSeconds = 0;
    int kills = 0;
    int peakEnemies = 0;
    int peakProjectiles = 0;
    double speedUp = 0; // battle time over wall time
    int64_t frames = 0;
    // Wall time of the battle loop, and of its frame steps alone (the simulation's own cost).
    double wallSeconds = 0;
    double peakFrameMs = 0;
    double meanFrameMs = 0;
    // The battle's state after its last frame; equal seeds give equal hashes.
    uint64_t stateHash = 0;

    // Ended in a win or a loss.
    bool Ended() const { return result == EnumGameResult::Win || result == EnumGameResult::Lose; }
};

RunResult RunLevel(const RunOptions& options);
// One line: level, result, battle seconds, kills, peaks and the speed-up.
std::string FormatLine(const RunResult& result);
// What the battle is now, hashed: the battle time, the player's place and health, every living
// enemy's place and health and the live projectiles.
uint64_t BattleStateHash();

} // namespace autoplay
