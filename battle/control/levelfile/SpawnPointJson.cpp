/*
 * Converts a spawn point between its dictionary and SpawnPointData, leaving the transform and the
 * loot list to JsonSerilizeHelper. WaveJson uses it both for a building's own spawn point and for
 * the elements of a wave's spawn list.
 */
#include "battle/control/levelfile/SpawnPointJson.h"

#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/JsonSerilizeHelper.h"

using Key = JsonSerilizeConst;

engine::Result<SpawnPointData> SpawnPointJson::Read(const JsonRawData& rawData) {
    SpawnPointData spawnPoint;
    JsonFields fields;
    fields.Take(rawData.Text(Key::SpawnGUID), spawnPoint.spawnGuid);
    fields.Take(JsonSerilizeHelper::JsonToTransform(rawData), spawnPoint.transform);
    fields.Take(rawData.Int(Key::SpawnEnemyID), spawnPoint.spawnEnemyId);
    fields.Take(rawData.Float(Key::SpawnDelay), spawnPoint.spawnDelay);
    fields.Take(JsonSerilizeHelper::JsonToLootPropertyArr(rawData), spawnPoint.loot);
    return fields.Done(std::move(spawnPoint));
}

nlohmann::ordered_json SpawnPointJson::Write(const SpawnPointData& spawnPoint) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[Key::SpawnGUID] = spawnPoint.spawnGuid;
    out[Key::Transform] = JsonSerilizeHelper::TransformToJson(spawnPoint.transform);
    out[Key::SpawnEnemyID] = spawnPoint.spawnEnemyId;
    // A JSON number, unlike the transform's coordinates, which are written as two-decimal text.
    out[Key::SpawnDelay] = JsonSerilizeHelper::FloatToNumber(spawnPoint.spawnDelay);
    // Written even without loot: the list then holds a null "E_Cou", which reads back as no
    // entries.
    out[Key::LootProperty] = JsonSerilizeHelper::LootPropertyArrToJson(spawnPoint.loot);
    return out;
}
