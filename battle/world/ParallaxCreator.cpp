/*
 * Chooses a layer component by its class key, attaches it to a new scene object and has it read
 * its own data. The raw JSON overload parses first and then joins the same path as the typed one.
 * A failure travels back as a result, and only GenerateSceneLayers turns it into a log line, so
 * one bad layer does not stop the rest of the scenery. IsAnyLoading lets callers poll the finished
 * list.
 */
#include "battle/world/ParallaxCreator.h"

#include <string>

#include "battle/control/levelfile/SceneLayerJson.h"
#include "battle/control/levelfile/SceneLayerKind.h"
#include "battle/world/AutoObjectParallaxLayer.h"
#include "battle/world/AutoParallaxLayer.h"
#include "battle/world/BattleScene.h"
#include "battle/world/ObjectParallaxLayer.h"
#include "battle/world/ParallaxLayer.h"
#include "engine/core/SceneObject.h"
#include "framework/core/LogModule.h"

engine::Result<BaseParallaxLayer*>
ParallaxCreator::GenerateParallaxLayer(engine::SceneObject* parent, const SceneLayerData& parallaxData) {
    const std::string& name =
        parallaxData.costumeName.empty() ? parallaxData.classKey : parallaxData.costumeName;
    engine::SceneObject* sceneObject = engine::SceneObject::Create(name, parent);
    engine::Result<BaseParallaxLayer*> layer = AddComponent(sceneObject, parallaxData.classKey, parallaxData);
    // The object exists before its kind is checked or its data read, so a failure at either point
    // must remove it or an empty or half-built layer would stay in the scene.
    if (!layer)
        engine::SceneObject::Destroy(sceneObject);
    return layer;
}

engine::Result<BaseParallaxLayer*>
ParallaxCreator::GenerateParallaxLayer(engine::SceneObject* parent, const JsonRawData& parallaxRawData) {
    engine::Result<SceneLayerData> parallaxData = SceneLayerJson::Read(parallaxRawData);
    // Unreadable data returns here, before any scene object has been created.
    if (!parallaxData)
        return parallaxData.TakeError();
    return GenerateParallaxLayer(parent, *parallaxData);
}

void ParallaxCreator::GenerateSceneLayers(const SceneLayersData& sceneLayers,
                                          std::vector<engine::Ref<BaseParallaxLayer>>& layers) {
    engine::SceneObject* parent = BattleScene::FindLayer(BattleScene::SCENE_LAYER);
    // New layers are appended, so the room reserved counts those already in the list.
    layers.reserve(layers.size() + sceneLayers.layers.size());
    // The draw order comes from the entry's index, not its place in the output list. Indices 0, 1
    // and 3 draw at -100, -95 and -85, and a layer that fails leaves its slot unused without
    // shifting the others.
    for (const SceneLayersData::Entry& entry : sceneLayers.layers) {
        LogModule::Debug(SceneLayerJson::Write(entry.layer).dump());
        engine::Result<BaseParallaxLayer*> layer = GenerateParallaxLayer(parent, entry.layer);
        if (!layer) {
            LogModule::Error("Scene layer " + std::to_string(entry.index) + ": " + layer.Error().Text());
            continue;
        }
        (*layer)->SetSortingOrder(SORTING_ORDER_BASE + SORTING_ORDER_STEP * entry.index);
        layers.emplace_back(*layer);
    }
}

// The key must match a TYPE exactly. A new layer kind needs its own branch here, or its data is
// refused with the list of known kinds.
engine::Result<BaseParallaxLayer*> ParallaxCreator::AddComponent(engine::SceneObject* sceneObject,
                                                                 std::string_view classKey,
                                                                 const SceneLayerData& parallaxData) {
    BaseParallaxLayer* layer = nullptr;
    if (classKey == ParallaxLayer::TYPE)
        layer = sceneObject->AddComponent<ParallaxLayer>();
    else if (classKey == AutoParallaxLayer::TYPE)
        layer = sceneObject->AddComponent<AutoParallaxLayer>();
    else if (classKey == ObjectParallaxLayer::TYPE)
        layer = sceneObject->AddComponent<ObjectParallaxLayer>();
    else if (classKey == AutoObjectParallaxLayer::TYPE)
        layer = sceneObject->AddComponent<AutoObjectParallaxLayer>();
    else
        return engine::Problem("\"Cl\" \"" + std::string(classKey) + "\" is not a scene layer kind (" +
                               SceneLayerKind::Known() + ")");
    if (engine::Status read = layer->ReadLayer(parallaxData); !read)
        return read.TakeError();
    return layer;
}

bool ParallaxCreator::IsAnyLoading(const std::vector<engine::Ref<BaseParallaxLayer>>& layers) {
    // A reference whose layer has gone does not count as loading, so a destroyed layer cannot hold
    // up a wait; an empty list is likewise not loading.
    for (const engine::Ref<BaseParallaxLayer>& layer : layers)
        if (const BaseParallaxLayer* parallaxLayer = layer.Get(); parallaxLayer && !parallaxLayer->IsInited())
            return true;
    return false;
}
