/*
 * Converts a wave between JSON and WaveData by walking the field order in the wave kind's WaveKind
 * row. Read finds the row from "W_Ty" and calls ReadField for each field in it; Write finds it
 * from the wave's type and calls WriteField likewise, so the row also sets the key order of the
 * output. A new field therefore needs a case in both switches as well as a place in the rows.
 */
#include "battle/control/levelfile/WaveJson.h"

#include <string>

#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonIndexedList.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/JsonSerilizeHelper.h"
#include "battle/control/levelfile/SpawnPointJson.h"
#include "battle/control/levelfile/WaveKind.h"
#include "battle/control/levelfile/WaveTriggerJson.h"

using Key = JsonSerilizeConst;
using nlohmann::ordered_json;

namespace {

engine::Result<std::vector<SpawnPointData>> ReadSpawnData(const JsonRawData& raw, int count) {
    // With a count of zero or less, "S_Da" is not looked up and may be missing. WriteField relies
    // on this, as it leaves the key out for an empty list.
    if (count <= 0)
        return std::vector<SpawnPointData>{};
    engine::Result<JsonRawData> list = raw.Object(Key::SpawnData, "spawn point list");
    if (!list)
        return list.TakeError();
    return ReadIndexedList<SpawnPointData>(*list, count, "spawn point", SpawnPointJson::Read);
}

// The count outlives a single call: the ElementCount case fills it and the SpawnData case of a
// later call uses it. With the order reversed, the list would be read with a count of 0 and come
// out empty.
void ReadField(const JsonRawData& raw, EnumWaveField field, WaveData& wave, int& count, JsonFields& fields) {
    switch (field) {
    case EnumWaveField::Index:
        return fields.Take(raw.Int(Key::Index), wave.index);
    case EnumWaveField::IsEndWave:
        return fields.Take(raw.Flag(Key::IsEndWave), wave.isEndWave);
    case EnumWaveField::SpawnDelay:
        return fields.Take(raw.Float(Key::SpawnDelay), wave.spawnDelay);
    case EnumWaveField::BuildingSpawn:
        return fields.Take(ReadNested<SpawnPointJson>(raw, Key::BuildingSpawn, "spawn point"),
                           wave.buildingSpawn);
    case EnumWaveField::ElementCount:
        return fields.Take(raw.Int(Key::ElementCount), count);
    case EnumWaveField::SpawnData:
        return fields.Take(ReadSpawnData(raw, count), wave.spawnData);
    case EnumWaveField::WaveTrigger:
        return fields.Take(ReadNested<WaveTriggerJson>(raw, Key::WaveTrigger, "wave trigger"),
                           wave.waveTrigger);
    case EnumWaveField::WaveType: // read first, to pick the kind
    case EnumWaveField::Undefined:
        return;
    }
}

void WriteField(ordered_json& out, EnumWaveField field, const WaveData& wave) {
    switch (field) {
    case EnumWaveField::Index:
        out[Key::Index] = wave.index;
        return;
    case EnumWaveField::IsEndWave:
        // Written as the number 1 or 0 and read back through Flag, unlike the scene layers'
        // booleans, which are written as JSON true or false.
        out[Key::IsEndWave] = wave.isEndWave ? 1 : 0;
        return;
    case EnumWaveField::WaveType:
        out[Key::WaveType] = static_cast<int>(wave.waveType);
        return;
    case EnumWaveField::SpawnDelay:
        out[Key::SpawnDelay] = JsonSerilizeHelper::FloatToNumber(wave.spawnDelay);
        return;
    case EnumWaveField::BuildingSpawn:
        // A default ordered_json is null, so a building wave without a spawn point still writes
        // the key. A missing wave trigger, below, writes no key at all.
        out[Key::BuildingSpawn] =
            wave.buildingSpawn ? SpawnPointJson::Write(*wave.buildingSpawn) : ordered_json();
        return;
    case EnumWaveField::ElementCount:
        // Taken from the list itself, so the count cannot disagree with the entries: three spawn
        // points give 3.
        out[Key::ElementCount] = wave.spawnData.size();
        return;
    case EnumWaveField::SpawnData:
        if (!wave.spawnData.empty()) {
            ordered_json list = ordered_json::object();
            WriteIndexedList(list, wave.spawnData, SpawnPointJson::Write);
            out[Key::SpawnData] = std::move(list);
        }
        return;
    case EnumWaveField::WaveTrigger:
        if (wave.waveTrigger)
            out[Key::WaveTrigger] = WaveTriggerJson::Write(*wave.waveTrigger);
        return;
    case EnumWaveField::Undefined:
        return;
    }
}

} // namespace

engine::Result<WaveData> WaveJson::Read(const JsonRawData& rawData) {
    // Read ahead of the other fields, because the type selects the row that says which fields to
    // read. This is why ReadField does nothing when it meets WaveType.
    engine::Result<int> type = rawData.Int(Key::WaveType);
    if (!type)
        return type.TakeError();
    const WaveKind* kind = WaveKind::Find(*type);
    if (!kind)
        return rawData.Fail("unknown wave type " + std::to_string(*type) + " (known: " + WaveKind::Known() +
                            ")");
    const JsonRawData raw = rawData.As(kind->name);
    WaveData wave;
    wave.waveType = kind->waveType;
    int count = 0;
    JsonFields fields;
    for (EnumWaveField field : kind->Fields())
        ReadField(raw, field, wave, count, fields);
    return fields.Done(std::move(wave));
}

ordered_json WaveJson::Write(const WaveData& wave) {
    ordered_json out = ordered_json::object();
    const WaveKind* kind = WaveKind::Find(wave.waveType);
    if (!kind) {
        // No kind, no order: the type alone, so the file refuses it on reading.
        out[Key::WaveType] = static_cast<int>(wave.waveType);
        return out;
    }
    for (EnumWaveField field : kind->Fields())
        WriteField(out, field, wave);
    return out;
}
