#pragma once
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/LayerObjectData.h"
#include "battle/control/levelfile/LootPropertyData.h"
#include "battle/control/levelfile/SpriteRendererData.h"
#include "battle/control/levelfile/TransformData.h"
#include "engine/core/Problem.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

// The pieces that several objects of a level file share. A JsonTo* operation reads its key out of
// the owner's dictionary (JsonToTransform reads dataDic["Tran"]); a *ToJson operation returns the
// value to stand under that key.
class JsonSerilizeHelper {
public:
    // The dictionary of a whole text (a level file, or one of its parts given on its own).
    static engine::Result<JsonRawData> DeserilizeJsonToLayerData(std::string_view jsonString,
                                                                 std::string_view kind = "level file");

    // A decimal as the writers write it: two-decimal text, or a JSON number.
    static nlohmann::ordered_json FloatToText(float value);
    static nlohmann::ordered_json FloatToNumber(float value);

    // {"x", "y"}, as two-decimal text or as JSON numbers.
    static nlohmann::ordered_json Vector2ToJson(engine::Vector2 value, bool asText);
    static engine::Result<engine::Vector2> JsonToVector2(const JsonRawData& dataDic, std::string_view key);

    // {"l_Pos", "l_Sca", "l_Rot"}, each {"x", "y", "z"} as two-decimal text.
    static nlohmann::ordered_json TransformToJson(const TransformData& transform);
    static nlohmann::ordered_json TransformToJson(const engine::Transform& transform, bool isLocalPos);
    static engine::Result<TransformData> JsonToTransform(const JsonRawData& dataDic);
    static engine::Status JsonToTransform(const JsonRawData& dataDic, engine::Transform& transform,
                                          bool isLocalPos);
    // A scene transform as the file keeps it (position local or world), and back.
    static TransformData TransformToData(const engine::Transform& transform, bool isLocalPos);
    static void DataToTransform(const TransformData& data, engine::Transform& transform, bool isLocalPos);

    static engine::Result<bool> JsonToBool(const JsonRawData& rawData, std::string_view key);

    // null when the layer has no sprite renderer (such a file does not read back).
    static nlohmann::ordered_json SpriteRendererToJson(const SpriteRendererData* spriteRenderer);
    // The renderer's data; loading the sprite at its address is the scenery's part.
    static engine::Result<SpriteRendererData> JsonToSpriteRenderer(const JsonRawData& dataDic);

    // {"E_Cou", "0", ...}.
    static nlohmann::ordered_json LayerObjectListToJson(const std::vector<LayerObjectData>& list);
    static engine::Result<std::vector<LayerObjectData>> JsonToLayerObjectList(const JsonRawData& dataDic);

    // One loot entry {"L_Def", "L_Amo"}; the list {"E_Cou", "0", ...} with "E_Cou" null when empty.
    static nlohmann::ordered_json LootPropertyToJson(const LootPropertyData& property);
    static nlohmann::ordered_json LootPropertyArrToJson(const std::vector<LootPropertyData>& properties);
    // No entries when "E_Cou" is null or 0.
    static engine::Result<std::vector<LootPropertyData>> JsonToLootPropertyArr(const JsonRawData& dataDic);
};
