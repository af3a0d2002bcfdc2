#pragma once

// Connects the battle's parts that reach each other through hooks (the buffs' spawning, back-up
// wave and healing, the bosses' cut-scene preload). Battle control installs it when it starts
// and clears it when it stops.
class BattleWiring {
public:
    static void Install();
    static void Uninstall();
};
