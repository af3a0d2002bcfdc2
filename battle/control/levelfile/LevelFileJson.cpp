/*
 * Turns the text of a level file into LevelData and back. The text overload of Read parses the
 * text and hands the dictionary to the other overload, which reads each part through that part's
 * own class; WriteText and Write follow the same path in reverse. A part that is absent stays an
 * empty optional, and on writing its key is left out.
 */
#include "battle/control/levelfile/LevelFileJson.h"

#include "battle/control/levelfile/BattleLayerJson.h"
#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/JsonSerilizeHelper.h"
#include "battle/control/levelfile/SceneLayersJson.h"

using Key = JsonSerilizeConst;

std::string LevelFileJson::Address(int levelId) {
    return std::string(ADDRESS_PREFIX) + std::to_string(levelId);
}

engine::Result<LevelData> LevelFileJson::Read(std::string_view text, const std::string& fileName) {
    engine::Result<JsonRawData> raw = JsonSerilizeHelper::DeserilizeJsonToLayerData(text, "level file");
    if (!raw)
        return raw.TakeError().In(fileName);
    // Only this overload knows the file name, so it adds it to problems from parsing and from
    // reading alike; the dictionary overload returns them without it.
    engine::Result<LevelData> level = Read(*raw);
    if (!level)
        return level.TakeError().In(fileName);
    return level;
}

engine::Result<LevelData> LevelFileJson::Read(const JsonRawData& rawData) {
    LevelData level;
    JsonFields fields;
    if (rawData.Has(Key::SceneLayer))
        fields.Take(ReadNested<SceneLayersJson>(rawData, Key::SceneLayer, "scene layers"), level.sceneLayers);
    if (rawData.Has(Key::BattleLayer))
        fields.Take(ReadNested<BattleLayerJson>(rawData, Key::BattleLayer, "battle layer"),
                    level.battleLayer);
    return fields.Done(std::move(level));
}

nlohmann::ordered_json LevelFileJson::Write(const LevelData& level) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (level.sceneLayers)
        out[Key::SceneLayer] = SceneLayersJson::Write(*level.sceneLayers);
    if (level.battleLayer)
        out[Key::BattleLayer] = BattleLayerJson::Write(*level.battleLayer);
    return out;
}

std::string LevelFileJson::WriteText(const LevelData& level, int indent) {
    // With its default error handling, nlohmann's dump throws when a string in the level is not
    // valid UTF-8.
    return Write(level).dump(indent);
}
