/*
 * Converts a layer object between its JSON dictionary and LayerObjectData, leaving the transform
 * to JsonSerilizeHelper in both directions.
 */
#include "battle/control/levelfile/LayerObjectJson.h"

#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/JsonSerilizeHelper.h"

using Key = JsonSerilizeConst;

engine::Result<LayerObjectData> LayerObjectJson::Read(const JsonRawData& rawData) {
    LayerObjectData layerObject;
    JsonFields fields;
    fields.Take(rawData.Text(Key::CostumeName), layerObject.costumeName);
    // Takes the object's whole dictionary, since the helper looks up "Tran" in it by itself.
    fields.Take(JsonSerilizeHelper::JsonToTransform(rawData), layerObject.transform);
    fields.Take(rawData.Address(Key::ResourceAddress), layerObject.resourceAddress);
    return fields.Done(std::move(layerObject));
}

nlohmann::ordered_json LayerObjectJson::Write(const LayerObjectData& layerObject) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[Key::CostumeName] = layerObject.costumeName;
    // A constant, as LayerObjectData has no member for it: a file read and written again gets this
    // text whatever its "Cl" held.
    out[Key::ClassKey] = CLASS_KEY;
    out[Key::Transform] = JsonSerilizeHelper::TransformToJson(layerObject.transform);
    out[Key::ResourceAddress] = layerObject.resourceAddress;
    return out;
}
