/*
 * Converts the parts that level objects share, namely vectors, transforms, sprite renderers, layer
 * object lists and loot lists, between data and JSON. Vectors and transforms go through one pair
 * of axis helpers, and lists go through the indexed list helpers with the element's own Read and
 * Write. Reading fills local data and hands it out after the keys have converted, so a failure
 * yields a problem and no partial result. The readers for whole parts look up their own key in the
 * object they are given, while the matching writers return just the value to be stored under it.
 */
#include "battle/control/levelfile/JsonSerilizeHelper.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "battle/control/levelfile/DecimalText.h"
#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonIndexedList.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/LayerObjectJson.h"
#include "battle/control/levelfile/LootPropertyJson.h"
#include "engine/core/Transform.h"

using nlohmann::ordered_json;
using Key = JsonSerilizeConst;

namespace {

// Components are matched to these names by position, so callers pass them in the order x, y, z and
// never more than three.
constexpr std::string_view AXES[] = {Key::VectorAxisX, Key::VectorAxisY, Key::VectorAxisZ};

// {"x", "y"} or {"x", "y", "z"}.
ordered_json AxesToJson(std::initializer_list<float> components, bool asText) {
    // As text 1.234 becomes "1.23" and loses its third decimal; as a number it stays 1.234.
    ordered_json out = ordered_json::object();
    size_t axis = 0;
    for (float component : components)
        out[AXES[axis++]] = asText ? JsonSerilizeHelper::FloatToText(component)
                                   : JsonSerilizeHelper::FloatToNumber(component);
    return out;
}

// Writes through the pointers as it goes: if "y" fails, "x" has already been stored. The callers
// therefore pass members of a local value and drop it on failure.
engine::Status JsonToAxes(const JsonRawData& dataDic, std::string_view key,
                          std::initializer_list<float*> components) {
    engine::Result<JsonRawData> vector = dataDic.Object(key, "vector");
    if (!vector)
        return vector.TakeError();
    JsonFields fields;
    size_t axis = 0;
    for (float* component : components)
        fields.Take(vector->Float(AXES[axis++]), *component);
    return fields.Done();
}

} // namespace

// The returned view owns the parsed tree, so the caller keeps it alive while reading nested views
// from it.
engine::Result<JsonRawData> JsonSerilizeHelper::DeserilizeJsonToLayerData(std::string_view jsonString,
                                                                          std::string_view kind) {
    return JsonRawData::Parse(jsonString, kind);
}

ordered_json JsonSerilizeHelper::FloatToText(float value) {
    return DecimalText::TwoDecimals(value);
}

ordered_json JsonSerilizeHelper::FloatToNumber(float value) {
    return DecimalText::ShortestDouble(value);
}

ordered_json JsonSerilizeHelper::Vector2ToJson(engine::Vector2 value, bool asText) {
    return AxesToJson({value.x, value.y}, asText);
}

engine::Result<engine::Vector2> JsonSerilizeHelper::JsonToVector2(const JsonRawData& dataDic,
                                                                  std::string_view key) {
    engine::Vector2 value;
    if (engine::Status read = JsonToAxes(dataDic, key, {&value.x, &value.y}); !read)
        return read.TakeError();
    return value;
}

ordered_json JsonSerilizeHelper::TransformToJson(const TransformData& transform) {
    ordered_json out = ordered_json::object();
    // The order of this list is the order of the keys in the file. The components are written as
    // text with two decimals, so a transform read back may differ from the original by up to about
    // 0.005 per component.
    for (auto [key, value] :
         {std::pair{Key::LocalPosition, transform.position}, std::pair{Key::LocalScale, transform.scale},
          std::pair{Key::LocalRotation, transform.eulerAngles}})
        out[key] = AxesToJson({value.x, value.y, value.z}, true);
    return out;
}

ordered_json JsonSerilizeHelper::TransformToJson(const engine::Transform& transform, bool isLocalPos) {
    return TransformToJson(TransformToData(transform, isLocalPos));
}

// Expects the object that contains "Tran", whereas TransformToJson returns the inner object, which
// its caller has to store under that key.
engine::Result<TransformData> JsonSerilizeHelper::JsonToTransform(const JsonRawData& dataDic) {
    engine::Result<JsonRawData> raw = dataDic.Object(Key::Transform, "transform");
    if (!raw)
        return raw.TakeError();
    TransformData transform;
    JsonFields fields;
    // The pairs carry pointers because the loop variables are copies; through them the values
    // still land in transform.
    for (auto [key, value] :
         {std::pair{Key::LocalPosition, &transform.position}, std::pair{Key::LocalScale, &transform.scale},
          std::pair{Key::LocalRotation, &transform.eulerAngles}})
        fields.Take(JsonToAxes(*raw, key, {&value->x, &value->y, &value->z}));
    return fields.Done(transform);
}

engine::Status JsonSerilizeHelper::JsonToTransform(const JsonRawData& dataDic, engine::Transform& transform,
                                                   bool isLocalPos) {
    // The whole transform is read before the scene object is touched, so a failed read leaves the
    // object as it was.
    engine::Result<TransformData> data = JsonToTransform(dataDic);
    if (!data)
        return data.TakeError();
    DataToTransform(*data, transform, isLocalPos);
    return {};
}

// The flag affects the position alone; scale and rotation are local in both cases.
TransformData JsonSerilizeHelper::TransformToData(const engine::Transform& transform, bool isLocalPos) {
    return {isLocalPos ? transform.LocalPosition() : transform.Position(), transform.LocalScale(),
            transform.LocalEulerAngles()};
}

// The flag must match the one used when the data was made, since TransformData does not record
// whether its position is local or world. With a moved parent, a mismatch puts the object in the
// wrong place.
void JsonSerilizeHelper::DataToTransform(const TransformData& data, engine::Transform& transform,
                                         bool isLocalPos) {
    if (isLocalPos)
        transform.SetLocalPosition(data.position);
    else
        transform.SetPosition(data.position);
    transform.SetLocalScale(data.scale);
    transform.SetLocalEulerAngles(data.eulerAngles);
}

engine::Result<bool> JsonSerilizeHelper::JsonToBool(const JsonRawData& rawData, std::string_view key) {
    return rawData.Flag(key);
}

// No renderer gives a JSON null. JsonToSpriteRenderer refuses null as not being an object, so a
// reader that allows a missing renderer tests the key with Has first.
ordered_json JsonSerilizeHelper::SpriteRendererToJson(const SpriteRendererData* spriteRenderer) {
    if (!spriteRenderer)
        return nullptr;
    ordered_json out = ordered_json::object();
    // Written as it is; the reader applies the address rules, so an address that breaks them shows
    // up when the file is loaded.
    out[Key::ResourceAddress] = spriteRenderer->resourceAddress;
    // The file counts the modes from 0 (simple); the engine keeps 0 for undefined.
    out[Key::DrawMode] = std::max(0, static_cast<int>(spriteRenderer->drawMode) - 1);
    out[Key::SpriteSize] = Vector2ToJson(spriteRenderer->spriteSize, true);
    return out;
}

engine::Result<SpriteRendererData> JsonSerilizeHelper::JsonToSpriteRenderer(const JsonRawData& dataDic) {
    engine::Result<JsonRawData> raw = dataDic.Object(Key::SpriteRenderer, "sprite renderer");
    if (!raw)
        return raw.TakeError();
    SpriteRendererData sprite;
    int drawMode = 0;
    JsonFields fields;
    fields.Take(raw->Address(Key::ResourceAddress), sprite.resourceAddress);
    fields.Take(raw->Int(Key::DrawMode), drawMode);
    fields.Take(JsonToVector2(*raw, Key::SpriteSize), sprite.spriteSize);
    // Keeps a number outside the three modes from being cast to the enum. If a key has already
    // failed, the check is skipped and Done reports that earlier problem.
    if (fields.Ok() && (drawMode < 0 || drawMode > 2))
        return raw->Fail("\"D_M\" is not a draw mode (0 simple, 1 sliced, 2 tiled): " +
                         std::to_string(drawMode));
    // The file counts the modes from 0 (simple); the engine keeps 0 for undefined.
    sprite.drawMode = static_cast<engine::EnumSpriteDrawMode>(drawMode + 1);
    return fields.Done(std::move(sprite));
}

ordered_json JsonSerilizeHelper::LayerObjectListToJson(const std::vector<LayerObjectData>& list) {
    ordered_json out = ordered_json::object();
    // An empty list is written as a count of 0 with no elements, which the reader turns back into
    // an empty list.
    out[Key::ElementCount] = list.size();
    WriteIndexedList(out, list, LayerObjectJson::Write);
    return out;
}

engine::Result<std::vector<LayerObjectData>>
JsonSerilizeHelper::JsonToLayerObjectList(const JsonRawData& dataDic) {
    engine::Result<JsonRawData> raw = dataDic.Object(Key::LayerObjectList, "layer object list");
    if (!raw)
        return raw.TakeError();
    // The count has to be a number here: null, which the loot list accepts, is a problem for layer
    // objects.
    engine::Result<int> count = raw->Int(Key::ElementCount);
    if (!count)
        return count.TakeError();
    return ReadIndexedList<LayerObjectData>(*raw, *count, "layer object", LayerObjectJson::Read);
}

ordered_json JsonSerilizeHelper::LootPropertyToJson(const LootPropertyData& property) {
    return LootPropertyJson::Write(property);
}

ordered_json JsonSerilizeHelper::LootPropertyArrToJson(const std::vector<LootPropertyData>& properties) {
    ordered_json out = ordered_json::object();
    // An empty loot list stores null as its count; two entries give {"E_Cou": 2, "0": ..., "1":
    // ...}. The reader takes both null and 0 as empty.
    if (properties.empty())
        out[Key::ElementCount] = nullptr;
    else
        out[Key::ElementCount] = properties.size();
    WriteIndexedList(out, properties, LootPropertyJson::Write);
    return out;
}

engine::Result<std::vector<LootPropertyData>>
JsonSerilizeHelper::JsonToLootPropertyArr(const JsonRawData& dataDic) {
    engine::Result<JsonRawData> raw = dataDic.Object(Key::LootProperty, "loot list");
    if (!raw)
        return raw.TakeError();
    // Uses Find because Has would return false for an absent key and for null alike. Here an
    // absent count is a problem, while null means an empty list.
    const nlohmann::json* countValue = raw->Find(Key::ElementCount);
    if (!countValue)
        return raw->Missing(Key::ElementCount);
    if (countValue->is_null())
        return std::vector<LootPropertyData>{};
    // Null has been dealt with above, so a failure here means a value that is no whole number in
    // int's range.
    engine::Result<int> count = raw->Int(Key::ElementCount);
    if (!count)
        return count.TakeError();
    // A count above the number of stored entries fails at the first missing index; entries beyond
    // the count are ignored.
    return ReadIndexedList<LootPropertyData>(*raw, *count, "loot entry", LootPropertyJson::Read);
}
