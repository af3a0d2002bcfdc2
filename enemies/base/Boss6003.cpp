#include "enemies/base/Boss6003.h"

#include "battle/world/SpawnEnemyModule.h"

void Boss6003::UpdateByModule() {
    BaseEnemy::UpdateByModule();
    if (_hasLeft)
        return;
    _hasLeft = true;
    SpawnEnemyModule::SpawnDead(this, true);
}
