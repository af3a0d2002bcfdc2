#pragma once

// Sounds a battle plays that no table row names: the warning as a huge wave or a boss comes and
// the music that plays from then on, and a building wave's building being hit, damaged and
// collapsing. They load with the level's assets.
struct BattleSounds {
    static constexpr int WARNING = 5049;
    static constexpr int BOSS_MUSIC = 5160;
    static constexpr int BUILDING_HIT = 5028;
    static constexpr int BUILDING_DAMAGED = 5021;
    static constexpr int BUILDING_COLLAPSE = 5156;
};
