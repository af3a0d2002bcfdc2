#pragma once
#include "battle/world/ParallaxLayer.h"

// A repeating sprite strip that also drifts sideways by itself ("AP_Eff" x, per second at 60
// frames); its "AP_Eff" y is kept in the file but not applied.
class AutoParallaxLayer : public ParallaxLayer {
public:
    static constexpr const char* TYPE = "AutoParallaxLayer";

    engine::Vector2 autoParallaxEffectMultiplier;

    engine::Status ReadLayer(const SceneLayerData& layerData) override;
    void UpdateByModule() override;

protected:
    void WriteLayer(SceneLayerData& layerData) const override;
};
