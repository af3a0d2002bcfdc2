#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/control/levelfile/LayerObjectData.h"
#include "battle/control/levelfile/SpriteRendererData.h"
#include "battle/control/levelfile/TransformData.h"
#include "engine/core/Vector.h"

// One scene layer. Which members count depends on the kind (SceneLayerKind): the automatic
// kinds scroll by `autoParallaxEffectMultiplier`, the sprite kinds repeat and draw a sprite, the
// object kinds hold layer objects.
struct SceneLayerData {
    std::string
        classKey; // "ParallaxLayer", "AutoParallaxLayer", "ObjectParallaxLayer", "AutoObjectParallaxLayer"
    std::string costumeName; // the layer's scene object; the class key when the file has none
    TransformData transform; // local to the scene root
    engine::Vector2 parallaxEffectMultiplier;
    engine::Vector2 autoParallaxEffectMultiplier;
    bool infiniteHorizontal = false;
    bool infiniteVertical = false;
    std::optional<SpriteRendererData> spriteRenderer;
    std::vector<LayerObjectData> layerObjects;

    bool operator==(const SceneLayerData&) const = default;
};
