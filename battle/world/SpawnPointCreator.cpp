/*
 * Each method creates a scene object under the given parent and adds a spawn point component to
 * it. Points made from a record read it at once, while the editor's points share one helper for
 * place and name and are left without data.
 */
#include "battle/world/SpawnPointCreator.h"

#include <string>
#include <utility>

#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/BuildingSpawnPoint.h"
#include "engine/core/SceneObject.h"

BaseSpawnPoint* SpawnPointCreator::GenerateSpawnPoint(engine::SceneObject* parent, std::string name,
                                                      const SpawnPointData& data) {
    auto* point = engine::SceneObject::Create(std::move(name), parent)->AddComponent<BaseSpawnPoint>();
    point->ReadData(data);
    return point;
}

engine::SceneObject* SpawnPointCreator::EditorObject(engine::SceneObject* parent, int waveIndex) {
    engine::SceneObject* object = engine::SceneObject::Create("", parent);
    object->GetTransform().SetLocalPosition({0, 0, 0});
    // The name is set only after creation because it needs the object's place under its parent:
    // wave 2 with sibling index 4 becomes "wave2_4".
    object->SetName("wave" + std::to_string(waveIndex) + "_" + std::to_string(object->SiblingIndex()));
    return object;
}

BaseSpawnPoint* SpawnPointCreator::GenerateBaseSpawnPointInEditor(engine::SceneObject* parent,
                                                                  int waveIndex) {
    return EditorObject(parent, waveIndex)->AddComponent<BaseSpawnPoint>();
}

BaseSpawnPoint* SpawnPointCreator::GenerateBuildingSpawnPointInEditor(engine::SceneObject* parent,
                                                                      int waveIndex) {
    return EditorObject(parent, waveIndex)->AddComponent<BuildingSpawnPoint>();
}
