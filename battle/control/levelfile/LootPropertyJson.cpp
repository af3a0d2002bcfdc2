/*
 * Converts one loot entry between its dictionary of two integers and LootPropertyData.
 */
#include "battle/control/levelfile/LootPropertyJson.h"

#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"

using Key = JsonSerilizeConst;

engine::Result<LootPropertyData> LootPropertyJson::Read(const JsonRawData& rawData) {
    LootPropertyData property;
    JsonFields fields;
    // The kind is taken as a plain integer and is not compared with the known loot kinds here.
    fields.Take(rawData.Int(Key::LootDefine), property.lootDefine);
    fields.Take(rawData.Int(Key::LootAmount), property.lootAmount);
    return fields.Done(property);
}

nlohmann::ordered_json LootPropertyJson::Write(const LootPropertyData& property) {
    // An ordered object keeps insertion order, so "L_Def" precedes "L_Amo" in the text.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[Key::LootDefine] = property.lootDefine;
    out[Key::LootAmount] = property.lootAmount;
    return out;
}
