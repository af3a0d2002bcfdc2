/*
 * Converts a wave trigger to and from JSON; its one part is the transform, whose conversion both
 * directions leave to JsonSerilizeHelper.
 */
#include "battle/control/levelfile/WaveTriggerJson.h"

#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/JsonSerilizeHelper.h"

engine::Result<WaveTriggerData> WaveTriggerJson::Read(const JsonRawData& rawData) {
    WaveTriggerData trigger;
    JsonFields fields;
    // The helper gets the whole raw object here, while Write stores the transform under its own
    // key.
    fields.Take(JsonSerilizeHelper::JsonToTransform(rawData), trigger.transform);
    return fields.Done(trigger);
}

nlohmann::ordered_json WaveTriggerJson::Write(const WaveTriggerData& trigger) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[JsonSerilizeConst::Transform] = JsonSerilizeHelper::TransformToJson(trigger.transform);
    return out;
}
