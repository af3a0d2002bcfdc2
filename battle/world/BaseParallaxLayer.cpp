/*
 * Moves a scenery layer with the camera and carries its settings to and from the level file.
 * Initialize records the camera's position, and each Follow measures movement from the last
 * recorded position and then renews it. ReadLayer keeps the whole record it was given, and ToJson
 * uses that as the base for writing.
 */
#include "battle/world/BaseParallaxLayer.h"

#include "battle/control/levelfile/JsonSerilizeHelper.h"
#include "battle/control/levelfile/SceneLayerJson.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

engine::Status BaseParallaxLayer::ReadJson(const JsonRawData& rawData) {
    engine::Result<SceneLayerData> layerData = SceneLayerJson::Read(rawData);
    if (!layerData)
        return layerData.TakeError();
    return ReadLayer(*layerData);
}

nlohmann::ordered_json BaseParallaxLayer::ToJson() const {
    // Starting from the record that was read preserves fields the scene does not override.
    // WriteLayer runs after the shared fields are set, so the kind has the last word.
    SceneLayerData layerData = _readData;
    layerData.costumeName = GetSceneObject()->Name();
    layerData.transform = JsonSerilizeHelper::TransformToData(GetTransform(), true);
    layerData.parallaxEffectMultiplier = parallaxEffectMultiplier;
    WriteLayer(layerData);
    return SceneLayerJson::Write(layerData);
}

engine::Status BaseParallaxLayer::ReadLayer(const SceneLayerData& layerData) {
    _readData = layerData;
    JsonSerilizeHelper::DataToTransform(layerData.transform, GetTransform(), true);
    parallaxEffectMultiplier = layerData.parallaxEffectMultiplier;
    return {};
}

void BaseParallaxLayer::Initialize() {
    _cameraTransform = engine::Camera::Main();
    if (engine::Camera* camera = _cameraTransform.Get())
        lastCameraPosition = camera->GetTransform().Position();
    _isInited = true;
}

void BaseParallaxLayer::SetSortingOrder(int order) {
    // Stored first, because ApplySortingOrder takes no argument and has to find the new value in
    // the layer.
    _sortingOrder = order;
    ApplySortingOrder();
}

engine::Vector3 BaseParallaxLayer::Follow(engine::Vector2 drift) {
    engine::Camera* camera = _cameraTransform.Get();
    // With no camera the last position stands in, so the movement is 0 and only the drift is
    // applied.
    const engine::Vector3 cameraPosition = camera ? camera->GetTransform().Position() : lastCameraPosition;
    const engine::Vector3 delta = cameraPosition - lastCameraPosition;
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.Position();
    // If the camera moves 2 with a share of 0.5 and a drift of 3, the layer moves 2 * 0.5 + 3 /
    // 60, about 1.05.
    position.x += delta.x * parallaxEffectMultiplier.x + drift.x * DRIFT_STEP;
    position.y += delta.y * parallaxEffectMultiplier.y + drift.y * DRIFT_STEP;
    transform.SetPosition(position);
    lastCameraPosition = cameraPosition;
    return cameraPosition;
}
