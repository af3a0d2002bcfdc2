#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/LevelData.h"
#include "engine/core/Problem.h"

// A whole level file: {"S_Lay", "B_Lay"}, both optional. This is what battle control calls:
// load the text asset at Address(levelId), then Read(text, address).
class LevelFileJson {
public:
    using Data = LevelData;
    static constexpr std::string_view ADDRESS_PREFIX = "LevelData/";

    // "LevelData/" + the level id in decimal.
    static std::string Address(int levelId);
    // The level, or the problem that stops it: "<fileName>: <path>: <object>: <what>", for
    // instance `LevelData/1001: B_Lay.2: GroundWave: missing required key "W_Tri"`.
    static engine::Result<LevelData> Read(std::string_view text, const std::string& fileName);
    static engine::Result<LevelData> Read(const JsonRawData& rawData);
    static nlohmann::ordered_json Write(const LevelData& level);
    // The file's text; indent as nlohmann's dump (-1 for one line).
    static std::string WriteText(const LevelData& level, int indent = -1);
};
