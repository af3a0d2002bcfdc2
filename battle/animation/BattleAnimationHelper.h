#pragma once

// Loads ahead what a battle cut-scene shows.
class BattleAnimationHelper {
public:
    // Registers, for the next load batch, the boss animations and effects the row's performance
    // scripts name; camera scripts load nothing. Nothing for id 0 or a missing row.
    static void Preload(int id);
};
