/*
 * Adds a configured drift to an object layer, reading and writing it beside the base layer's data.
 */
#include "battle/world/AutoObjectParallaxLayer.h"

engine::Status AutoObjectParallaxLayer::ReadLayer(const SceneLayerData& layerData) {
    // Set before the base reads, so it is stored even if that read fails.
    autoParallaxEffectMultiplier = layerData.autoParallaxEffectMultiplier;
    return ObjectParallaxLayer::ReadLayer(layerData);
}

void AutoObjectParallaxLayer::UpdateByModule() {
    if (IsInited())
        Follow(autoParallaxEffectMultiplier);
}

void AutoObjectParallaxLayer::WriteLayer(SceneLayerData& layerData) const {
    ObjectParallaxLayer::WriteLayer(layerData);
    layerData.autoParallaxEffectMultiplier = autoParallaxEffectMultiplier;
}
