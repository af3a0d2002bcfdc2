#include "battle/world/EditorParallaxModule.h"

#include "battle/world/BattleScene.h"
#include "battle/world/ParallaxCreator.h"
#include "engine/core/SceneObject.h"
#include "framework/core/LogModule.h"

namespace {
const std::vector<engine::Ref<BaseParallaxLayer>> NO_LAYERS;
}

EditorParallaxModule::EditorParallaxModule() = default;
EditorParallaxModule::~EditorParallaxModule() = default;

void EditorParallaxModule::LateUpdate() {
    if (_parallaxLayers.empty())
        TryGetLayers();
    for (const engine::Ref<BaseParallaxLayer>& layer : _parallaxLayers)
        if (BaseParallaxLayer* parallaxLayer = layer.Get())
            parallaxLayer->UpdateByModule();
}

void EditorParallaxModule::TryGetLayers() {
    EditorParallaxModule* self = Instance();
    if (!self)
        return;
    self->_parallaxLayers.clear();
    const engine::SceneObject* sceneLayer = BattleScene::FindLayer(BattleScene::SCENE_LAYER);
    if (!sceneLayer)
        return;
    self->_found.clear();
    sceneLayer->GetComponentsInChildren(self->_found, true);
    for (BaseParallaxLayer* layer : self->_found)
        self->_parallaxLayers.emplace_back(layer);
    self->_found.clear();
}

void EditorParallaxModule::CreateSceneInEditor(const SceneLayersData& sceneLayers) {
    EditorParallaxModule* self = Instance();
    if (!self)
        return;
    ClearScene();
    ParallaxCreator::GenerateSceneLayers(sceneLayers, self->_parallaxLayers);
}

void EditorParallaxModule::ClearScene() {
    TryGetLayers();
    DisposeLayers();
}

void EditorParallaxModule::DisposeLayers() {
    EditorParallaxModule* self = Instance();
    if (!self)
        return;
    for (const engine::Ref<BaseParallaxLayer>& layer : self->_parallaxLayers)
        if (BaseParallaxLayer* parallaxLayer = layer.Get())
            engine::SceneObject::DestroyImmediate(parallaxLayer->GetSceneObject());
    self->_parallaxLayers.clear();
}

void EditorParallaxModule::InitializeLayer() {
    if (EditorParallaxModule* self = Instance())
        for (const engine::Ref<BaseParallaxLayer>& layer : self->_parallaxLayers)
            if (BaseParallaxLayer* parallaxLayer = layer.Get())
                parallaxLayer->Initialize();
}

engine::Routine EditorParallaxModule::LoadSceneCoroutine(SceneLayersData sceneLayers) {
    LogModule::Debug("Scene layers: loading");
    if (EditorParallaxModule* self = Instance())
        ParallaxCreator::GenerateSceneLayers(sceneLayers, self->_parallaxLayers);
    co_await engine::WaitUntil{[] { return !IsLayerLoading(); }};
    LogModule::Debug("Scene layers: loaded");
}

bool EditorParallaxModule::IsLayerLoading() {
    const EditorParallaxModule* self = Instance();
    return self && ParallaxCreator::IsAnyLoading(self->_parallaxLayers);
}

const std::vector<engine::Ref<BaseParallaxLayer>>& EditorParallaxModule::Layers() {
    const EditorParallaxModule* self = Instance();
    return self ? self->_parallaxLayers : NO_LAYERS;
}
