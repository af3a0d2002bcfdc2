/*
 * Asks a world hook for the enemy at each application, so the buff itself holds no spawning code.
 */
#include "battle/buffs/SpawnerBuff.h"

#include "battle/buffs/BuffWorldHooks.h"
#include "framework/config/BuffParamFormat.h"

void SpawnerBuff::ReadParams(BuffParams& params) {
    _enemyID = params.Ints[0];
    _position = params.Vector;
    _angle = params.Floats[2];
}

void SpawnerBuff::Refresh() {
    BuffBase::Refresh();
    Active();
}

void SpawnerBuff::Active() {
    // The false makes the installed hook detach the enemy from its parent.
    if (auto spawn = BuffWorldHooks::Current().SpawnBackUpEnemy)
        spawn(_enemyID, {_position.x, _position.y, 0}, _angle, false);
}
