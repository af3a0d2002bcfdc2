#include "battle/world/SpawnEnemyModule.h"

SpawnEnemyModule::SpawnEnemyModule() = default;
SpawnEnemyModule::~SpawnEnemyModule() = default;
