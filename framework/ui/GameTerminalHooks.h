#pragma once
#ifdef GAME_DEBUG
#include <cstdint>
#include <functional>

// What the development commands need from the game flow above the framework; the app fills
// these at start. An empty hook makes its command say so and do nothing.
struct GameTerminalHooks {
    // currency id, amount (negative spends), and whether the change is saved.
    std::function<void(int32_t currency, int32_t amount, bool save)> ModCurrency;
    // weapon id and its unlock way from the weapon table.
    std::function<void(int32_t id, int32_t unlockWay)> UnlockTentacle;
    std::function<void(bool enabled)> SetTutorialEnable;
};
#endif
