#pragma once

// How a weapon is unlocked: the UnlockWay column of the weapon table, and the source an unlock
// is asked with.
struct EnumTentacleUnlock {
    static constexpr int DEFAULT = -2;
    static constexpr int LEVEL_UNLOCK = -1;
    static constexpr int SUBSCRIBE = 0;
    static constexpr int DIAMOND = 1;
    static constexpr int COIN = 2;
    static constexpr int REWARD_VIDEO = 3;
    // Not a table value: the lab's buy button, which takes diamond and coin weapons.
    static constexpr int PURCHASE_IN_LAB = 99;
    // Shown as in development; never owned.
    static constexpr int DEVELOPING = 100;
};
