#include "battle/world/ParallaxModule.h"

#include "battle/control/levelfile/SceneLayersData.h"

ParallaxModule::ParallaxModule() = default;
ParallaxModule::~ParallaxModule() = default;

void ParallaxModule::CreateScene(const SceneLayersData& sceneLayers) {
    if (ParallaxModule* self = Instance())
        self->OnCreateScene(sceneLayers);
}

void ParallaxModule::InitializeLayer() {}

void ParallaxModule::ClearScene() {
    if (ParallaxModule* self = Instance())
        self->OnClearScene();
}
