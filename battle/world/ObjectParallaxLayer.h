#pragma once
#include <vector>

#include "battle/world/BaseLayerObject.h"
#include "battle/world/BaseParallaxLayer.h"

// Placed scene objects that follow the camera together; they neither repeat nor come back.
class ObjectParallaxLayer : public BaseParallaxLayer {
public:
    static constexpr const char* TYPE = "ObjectParallaxLayer";

    // Builds the layer objects of "LO_List", then initialises itself.
    engine::Status ReadLayer(const SceneLayerData& layerData) override;
    void Deinitialize() override;
    void UpdateByModule() override;

    const std::vector<engine::Ref<BaseLayerObject>>& LayerObjects() const { return _layerObjects; }

protected:
    void WriteLayer(SceneLayerData& layerData) const override;
    void ApplySortingOrder() override;

    std::vector<engine::Ref<BaseLayerObject>> _layerObjects;
};
