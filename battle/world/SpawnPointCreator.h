#pragma once
#include <string>

namespace engine {
class SceneObject;
}
class BaseSpawnPoint;
struct SpawnPointData;

// Makes spawn points: from a level's records, and empty ones for the level editor.
class SpawnPointCreator {
public:
    // A new object `name` under parent with a spawn point that reads the record.
    static BaseSpawnPoint* GenerateSpawnPoint(engine::SceneObject* parent, std::string name,
                                              const SpawnPointData& data);
    // An empty point at the parent's origin, named "wave<index>_<place among its siblings>".
    static BaseSpawnPoint* GenerateBaseSpawnPointInEditor(engine::SceneObject* parent, int waveIndex);
    // The same with a building's point.
    static BaseSpawnPoint* GenerateBuildingSpawnPointInEditor(engine::SceneObject* parent, int waveIndex);

private:
    static engine::SceneObject* EditorObject(engine::SceneObject* parent, int waveIndex);
};
