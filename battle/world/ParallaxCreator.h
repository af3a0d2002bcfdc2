#pragma once
#include <string_view>
#include <vector>

#include "battle/control/levelfile/JsonRawData.h"
#include "battle/control/levelfile/SceneLayerData.h"
#include "battle/control/levelfile/SceneLayersData.h"
#include "battle/world/BaseParallaxLayer.h"
#include "engine/core/Problem.h"
#include "engine/core/Ref.h"

// Turns one scene layer of a level file into a layer component on a new scene object.
class ParallaxCreator {
public:
    // Scenery draws behind everything else; each layer in file order a step further forward.
    static constexpr int SORTING_ORDER_BASE = -100;
    static constexpr int SORTING_ORDER_STEP = 5;

    // A scene object named "C_Na" (else the class key) under parent, with the layer kind that "Cl"
    // names, built from the layer's data. An unknown kind is refused.
    static engine::Result<BaseParallaxLayer*> GenerateParallaxLayer(engine::SceneObject* parent,
                                                                    const SceneLayerData& parallaxData);
    // The same from the layer's object of the file as it was read.
    static engine::Result<BaseParallaxLayer*> GenerateParallaxLayer(engine::SceneObject* parent,
                                                                    const JsonRawData& parallaxRawData);
    // Every layer present in "S_Lay", in index order, under the scene object "SceneLayer" (none when
    // it is absent), appended to layers; each draws a step in front of the one before. A layer that
    // cannot be built is said and skipped.
    // Some layer of the list is still loading its pictures.
    static bool IsAnyLoading(const std::vector<engine::Ref<BaseParallaxLayer>>& layers);
    static void GenerateSceneLayers(const SceneLayersData& sceneLayers,
                                    std::vector<engine::Ref<BaseParallaxLayer>>& layers);
    static engine::Result<BaseParallaxLayer*> AddComponent(engine::SceneObject* sceneObject,
                                                           std::string_view classKey,
                                                           const SceneLayerData& parallaxData);
};
