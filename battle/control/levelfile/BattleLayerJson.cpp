/*
 * Reads the two header keys and the waves of a battle layer and writes them back in the same
 * order, leaving the single wave to WaveJson.
 */
#include "battle/control/levelfile/BattleLayerJson.h"

#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonIndexedList.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/WaveJson.h"

using Key = JsonSerilizeConst;

engine::Result<BattleLayerData> BattleLayerJson::Read(const JsonRawData& rawData) {
    BattleLayerData battleLayer;
    int count = 0;
    JsonFields fields;
    fields.Take(rawData.Int(Key::BattleType), battleLayer.battleType);
    fields.Take(rawData.Int(Key::ElementCount), count);
    // After a failed key the count is still 0, so there is nothing to read and Done returns the
    // first problem.
    if (fields.Ok())
        fields.Take(ReadIndexedList<WaveData>(rawData, count, "wave", WaveJson::Read), battleLayer.waves);
    return fields.Done(std::move(battleLayer));
}

nlohmann::ordered_json BattleLayerJson::Write(const BattleLayerData& battleLayer) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[Key::BattleType] = battleLayer.battleType;
    // Comes before the elements because ordered_json keeps insertion order.
    out[Key::ElementCount] = battleLayer.waves.size();
    WriteIndexedList(out, battleLayer.waves, WaveJson::Write);
    return out;
}
