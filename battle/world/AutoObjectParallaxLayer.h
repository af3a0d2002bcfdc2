#pragma once
#include "battle/world/ObjectParallaxLayer.h"

// Placed scene objects that also drift by themselves on both axes ("AP_Eff", per second at 60
// frames), without end.
class AutoObjectParallaxLayer : public ObjectParallaxLayer {
public:
    static constexpr const char* TYPE = "AutoObjectParallaxLayer";

    engine::Vector2 autoParallaxEffectMultiplier;

    engine::Status ReadLayer(const SceneLayerData& layerData) override;
    void UpdateByModule() override;

protected:
    void WriteLayer(SceneLayerData& layerData) const override;
};
