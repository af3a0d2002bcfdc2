/*
 * Owns the level's list of scenery layers and drives them through building, initialising,
 * per-frame movement and removal. The static calls forward to the module's instance and do
 * nothing, or report an empty or idle state, without one. Layers are held by reference, so each
 * loop skips those already destroyed. Player skill messages stop the movement and dim the sprites,
 * and the end message restores them.
 */
#include "battle/world/ParallaxModule.h"

#include "battle/control/GameControlModule.h"
#include "battle/control/levelfile/SceneLayersData.h"
#include "battle/roles/PlayerMessages.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BaseParallaxLayer.h"
#include "battle/world/BattleScene.h"
#include "battle/world/ParallaxCreator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/LogModule.h"

namespace {
// Layers returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<engine::Ref<BaseParallaxLayer>> NO_LAYERS;
}

ParallaxModule::ParallaxModule() = default;
ParallaxModule::~ParallaxModule() = default;

void ParallaxModule::InitModule() {
    PlayerModule::AddMsgListener<PlayerUseSkillMessage>(this, &ParallaxModule::PauseByPlayerSkill);
    PlayerModule::AddMsgListener<PlayerSkillEndMessage>(this, &ParallaxModule::ResumeByPlayerSkill);
}

void ParallaxModule::DeinitModule() {
    // Each removal names the same message, object and method as its registration in InitModule; a
    // listener added there needs its counterpart here.
    PlayerModule::RemoveMsgListener<PlayerUseSkillMessage>(this, &ParallaxModule::PauseByPlayerSkill);
    PlayerModule::RemoveMsgListener<PlayerSkillEndMessage>(this, &ParallaxModule::ResumeByPlayerSkill);
}

void ParallaxModule::LateUpdate() {
    // While the skill runs the camera's movement adds up and is caught up in one step after it.
    if (!GameControlModule::IsLevelLoaded() || !GameControlModule::IsGameStarted() ||
        PlayerModule::IsUsingSkill())
        return;
    for (const engine::Ref<BaseParallaxLayer>& layer : _parallaxLayers)
        if (BaseParallaxLayer* parallaxLayer = layer.Get())
            parallaxLayer->UpdateByModule();
}

void ParallaxModule::CreateScene(const SceneLayersData& sceneLayers) {
    if (ParallaxModule* self = Instance())
        self->OnCreateScene(sceneLayers);
}

void ParallaxModule::OnCreateScene(const SceneLayersData& sceneLayers) {
    // GenerateSceneLayers only appends, so without this the previous level's layers would stay and
    // be updated beside the new ones.
    OnClearScene();
    ParallaxCreator::GenerateSceneLayers(sceneLayers, _parallaxLayers);
}

void ParallaxModule::InitializeLayer() {
    if (ParallaxModule* self = Instance())
        for (const engine::Ref<BaseParallaxLayer>& layer : self->_parallaxLayers)
            if (BaseParallaxLayer* parallaxLayer = layer.Get())
                parallaxLayer->Initialize();
}

void ParallaxModule::ClearScene() {
    if (ParallaxModule* self = Instance())
        self->OnClearScene();
}

void ParallaxModule::OnClearScene() {
    for (const engine::Ref<BaseParallaxLayer>& layer : _parallaxLayers)
        if (BaseParallaxLayer* parallaxLayer = layer.Get()) {
            // The layer lets go of what it holds while its scene object still exists; destroying
            // comes second.
            parallaxLayer->Deinitialize();
            engine::SceneObject::Destroy(parallaxLayer->GetSceneObject());
        }
    _parallaxLayers.clear();
}

// The data is taken by value so that the coroutine owns its copy and does not depend on the
// caller's object staying alive.
engine::Routine ParallaxModule::LoadSceneCoroutine(SceneLayersData sceneLayers) {
    LogModule::Debug("Scene layers: loading");
    if (ParallaxModule* self = Instance())
        ParallaxCreator::GenerateSceneLayers(sceneLayers, self->_parallaxLayers);
    // The wait polls the layers' initialised state but initialises none itself: layers that do not
    // do so while being read need InitializeLayer called from elsewhere, or the wait goes on. With
    // no module or no layers the condition holds at once.
    co_await engine::WaitUntil{[] { return !IsLayerLoading(); }};
    LogModule::Debug("Scene layers: loaded");
}

bool ParallaxModule::IsLayerLoading() {
    const ParallaxModule* self = Instance();
    return self && ParallaxCreator::IsAnyLoading(self->_parallaxLayers);
}

const std::vector<engine::Ref<BaseParallaxLayer>>& ParallaxModule::Layers() {
    const ParallaxModule* self = Instance();
    return self ? self->_parallaxLayers : NO_LAYERS;
}

void ParallaxModule::PauseByPlayerSkill(PlayerUseSkillMessage*) {
    SetSceneColor(SKILL_DIMMING);
}

void ParallaxModule::ResumeByPlayerSkill(PlayerSkillEndMessage*) {
    SetSceneColor(1);
}

void ParallaxModule::SetSceneColor(float brightness) {
    const engine::SceneObject* sceneLayer = BattleScene::FindLayer(BattleScene::SCENE_LAYER);
    if (!sceneLayer)
        return;
    _sceneRenderers.clear();
    // The search starts at the scene layer object, not at the list of layers, so sprites held by
    // placed objects are dimmed too.
    sceneLayer->GetComponentsInChildren(_sceneRenderers, false);
    // The colour is replaced, not multiplied: 0.5 gives half grey and 1 gives white, both fully
    // opaque, so a tint or transparency set elsewhere on these sprites is lost.
    for (engine::SpriteRenderer* renderer : _sceneRenderers)
        renderer->SetColor({brightness, brightness, brightness, 1});
    // The capacity stays for the next skill, but no bare pointers are kept to renderers that may
    // be destroyed before then.
    _sceneRenderers.clear();
}
