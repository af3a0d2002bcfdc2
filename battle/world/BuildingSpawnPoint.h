#pragma once
#include "battle/world/BaseSpawnPoint.h"

// The level editor's spawn point of a building; in a level the building wave marks its point.
class BuildingSpawnPoint : public BaseSpawnPoint {
public:
    GAME_TYPE_KEY(BuildingSpawnPoint);
    BuildingSpawnPoint() { SetIsBuilding(true); }
};
