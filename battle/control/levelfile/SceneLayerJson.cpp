/*
 * Converts a scene layer between JSON and SceneLayerData, with the SceneLayerKind row for the
 * class key deciding which keys take part. Read settles the kind first and returns at once if that
 * fails, then passes the remaining fields through JsonFields. Write looks up the same row, so both
 * directions agree on the keys. Members the kind does not use keep their defaults on reading and
 * are left out on writing.
 */
#include "battle/control/levelfile/SceneLayerJson.h"

#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/JsonSerilizeHelper.h"
#include "battle/control/levelfile/SceneLayerKind.h"

using Key = JsonSerilizeConst;

engine::Result<SceneLayerData> SceneLayerJson::Read(const JsonRawData& rawData) {
    SceneLayerData layer;
    engine::Result<std::string> classKey = rawData.Text(Key::ClassKey);
    if (!classKey)
        return classKey.TakeError();
    const SceneLayerKind* kind = SceneLayerKind::Find(*classKey);
    if (!kind)
        return rawData.Fail("unknown layer class \"" + *classKey + "\" (known: " + SceneLayerKind::Known() +
                            ")");
    // Moved only after the lookup and the failure message, which both need the text. The row found
    // lies in a static table, so it does not depend on this string.
    layer.classKey = std::move(classKey).Value();
    const JsonRawData raw = rawData.As(kind->classKey);

    JsonFields fields;
    // A "ParallaxLayer" without "C_Na" is named "ParallaxLayer". Write puts that name out like one
    // from the file, so the key appears after a round trip.
    if (raw.Has(Key::CostumeName))
        fields.Take(raw.Text(Key::CostumeName), layer.costumeName);
    else
        layer.costumeName = layer.classKey;
    fields.Take(JsonSerilizeHelper::JsonToTransform(raw), layer.transform);
    fields.Take(JsonSerilizeHelper::JsonToVector2(raw, Key::ParallaxEffectMultiplier),
                layer.parallaxEffectMultiplier);
    if (kind->isAuto)
        fields.Take(JsonSerilizeHelper::JsonToVector2(raw, Key::AutoParallaxEffectMultiplier),
                    layer.autoParallaxEffectMultiplier);
    // Independent of isAuto: an "AutoObjectParallaxLayer" has read "AP_Eff" above and now takes
    // "LO_List", while a "ParallaxLayer" skips "AP_Eff" and takes the three sprite keys.
    if (kind->hasSprite) {
        fields.Take(JsonSerilizeHelper::JsonToBool(raw, Key::InfiniteHorizontal), layer.infiniteHorizontal);
        fields.Take(JsonSerilizeHelper::JsonToBool(raw, Key::InfiniteVertical), layer.infiniteVertical);
        fields.Take(JsonSerilizeHelper::JsonToSpriteRenderer(raw), layer.spriteRenderer);
    } else {
        fields.Take(JsonSerilizeHelper::JsonToLayerObjectList(raw), layer.layerObjects);
    }
    return fields.Done(std::move(layer));
}

nlohmann::ordered_json SceneLayerJson::Write(const SceneLayerData& layer) {
    const SceneLayerKind* kind = SceneLayerKind::Find(layer.classKey);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[Key::CostumeName] = layer.costumeName;
    out[Key::ClassKey] = layer.classKey;
    out[Key::Transform] = JsonSerilizeHelper::TransformToJson(layer.transform);
    out[Key::ParallaxEffectMultiplier] =
        JsonSerilizeHelper::Vector2ToJson(layer.parallaxEffectMultiplier, true);
    // An unknown class key writes only the shared keys; the file then fails to read, naming it.
    if (!kind)
        return out;
    // Goes out as JSON numbers, whereas "P_Eff" above is two-decimal text; Read passes both to
    // JsonToVector2.
    if (kind->isAuto)
        out[Key::AutoParallaxEffectMultiplier] =
            JsonSerilizeHelper::Vector2ToJson(layer.autoParallaxEffectMultiplier, false);
    if (kind->hasSprite) {
        out[Key::InfiniteHorizontal] = layer.infiniteHorizontal;
        out[Key::InfiniteVertical] = layer.infiniteVertical;
        out[Key::SpriteRenderer] =
            JsonSerilizeHelper::SpriteRendererToJson(layer.spriteRenderer ? &*layer.spriteRenderer : nullptr);
    } else {
        out[Key::LayerObjectList] = JsonSerilizeHelper::LayerObjectListToJson(layer.layerObjects);
    }
    return out;
}
