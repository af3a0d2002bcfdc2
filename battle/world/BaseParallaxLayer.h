#pragma once
#include <nlohmann/json.hpp>

#include "battle/control/levelfile/IJsonReader.h"
#include "battle/control/levelfile/IJsonWriter.h"
#include "battle/control/levelfile/SceneLayerData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"

// One layer of the scenery under "SceneLayer": it follows the main camera by its own share per
// axis ("P_Eff": 0 stays put in the world, 1 keeps its place on screen). The kinds add a drift of
// their own, a repeating sprite or placed scene objects. A layer that is not initialised never moves.
class BaseParallaxLayer : public engine::Component, public IJsonReader, public IJsonWriter {
public:
    // The drift is a fixed step per update, whatever the frame time.
    static constexpr float DRIFT_STEP = 0.016666668f;

    engine::Vector2 parallaxEffectMultiplier;
    engine::Vector3 lastCameraPosition;

    bool IsInited() const { return _isInited; }
    engine::Camera* CameraTransform() const { return _cameraTransform.Get(); }

    // Reads the layer's object of a level file, then builds the layer from it (ReadLayer).
    engine::Status ReadJson(const JsonRawData& rawData) final;
    // The layer as it stands in the scene.
    nlohmann::ordered_json ToJson() const final;

    // Builds the layer from its part of the level file: the base places it and takes "P_Eff".
    virtual engine::Status ReadLayer(const SceneLayerData& layerData);
    // Takes the main camera and where it stands now.
    virtual void Initialize();
    virtual void Deinitialize() {}
    virtual void UpdateByModule() {}

    // Where the layer draws among the others (lower is further back).
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

protected:
    // Moves by the camera's movement since the last move times the layer's share, plus one drift
    // step; returns the camera's position it moved by.
    engine::Vector3 Follow(engine::Vector2 drift);
    // What the kind adds to the file's object.
    virtual void WriteLayer(SceneLayerData& layerData) const = 0;
    virtual void ApplySortingOrder() {}

    SceneLayerData _readData;

private:
    engine::Ref<engine::Camera> _cameraTransform;
    int _sortingOrder = 0;
    bool _isInited = false;
};
