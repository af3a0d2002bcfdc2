/*
 * Adds a sideways drift to a parallax layer.
 */
#include "battle/world/AutoParallaxLayer.h"

engine::Status AutoParallaxLayer::ReadLayer(const SceneLayerData& layerData) {
    // A failed base read leaves the multiplier unchanged.
    if (engine::Status read = ParallaxLayer::ReadLayer(layerData); !read)
        return read;
    autoParallaxEffectMultiplier = layerData.autoParallaxEffectMultiplier;
    return {};
}

void AutoParallaxLayer::UpdateByModule() {
    // Only x drives the drift; y is still read and written back with the layer.
    Move({autoParallaxEffectMultiplier.x, 0});
}

void AutoParallaxLayer::WriteLayer(SceneLayerData& layerData) const {
    ParallaxLayer::WriteLayer(layerData);
    layerData.autoParallaxEffectMultiplier = autoParallaxEffectMultiplier;
}
