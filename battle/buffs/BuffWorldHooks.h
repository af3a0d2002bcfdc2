#pragma once
#include "engine/core/Vector.h"

class BaseRole;

// What the buffs ask of the parts of the battle built around them: spawning, the back-up wave
// and the player's health message. The owners of those parts install them; a missing one does
// nothing.
struct BuffWorldHooks {
    // An enemy of the row at a world position, turned angleZ degrees about the view axis, put in
    // the back-up wave; under the battle layer when asked, else where the template puts it.
    void (*SpawnBackUpEnemy)(int enemyID, engine::Vector3 position, float angleZ,
                             bool underBattleLayer) = nullptr;
    void (*SummonBackUpWave)() = nullptr;
    // The chicken that stands in for `original`, under the battle layer, outside the waves.
    void (*SpawnChickenized)(int enemyID, BaseRole* original) = nullptr;
    // The player was healed to currentHP (the player's hit message with no damage point).
    void (*PlayerHealed)(int currentHP) = nullptr;

    static const BuffWorldHooks& Current() { return _current; }
    static void Set(const BuffWorldHooks& hooks) { _current = hooks; }
    static void Reset() { _current = {}; }

private:
    static BuffWorldHooks _current;
};
