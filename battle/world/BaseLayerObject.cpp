/*
 * Turns a layer object's record into a scene object in two stages: ReadLayerObject names and
 * places this component's own object at once, and OnLoaded later attaches the loaded content under
 * it. Writing goes the other way and rebuilds the address from the held object's name, not from
 * the stored address. The name given to the held object on loading therefore decides what is
 * saved.
 */
#include "battle/world/BaseLayerObject.h"

#include <vector>

#include "battle/control/levelfile/JsonSerilizeHelper.h"
#include "battle/control/levelfile/LayerObjectJson.h"
#include "battle/world/BaseParallaxLayer.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderable.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/core/LogModule.h"

namespace {
constexpr std::string_view CLONE_SUFFIX = "(Clone)";
}

engine::Status BaseLayerObject::ReadJson(const JsonRawData& rawData) {
    engine::Result<LayerObjectData> layerObject = LayerObjectJson::Read(rawData);
    if (!layerObject) {
        LogModule::Error(layerObject.Error().Text());
        return layerObject.TakeError();
    }
    return ReadLayerObject(*layerObject);
}

engine::Status BaseLayerObject::ReadLayerObject(const LayerObjectData& layerObject) {
    GetSceneObject()->SetName(layerObject.costumeName);
    // The address must be set before the request is built, because the request reads it back
    // through AssetAddress().
    SetAssetAddress(layerObject.resourceAddress);
    // The callback holds a Ref instead of a bare pointer: if this component is gone when the load
    // ends, Get() yields null and nothing is touched.
    engine::Ref<BaseLayerObject> self = this;
    AsyncLoadModule::RegisterLoadEvent(
        LoadRequest(AssetAddress(), EnumResourceType::SceneObject, [self](bool loaded) {
            if (BaseLayerObject* layerObject = self.Get())
                layerObject->OnLoaded(loaded);
        }));
    JsonSerilizeHelper::DataToTransform(layerObject.transform, GetTransform(), true);
    return {};
}

// A failed load leaves the object in place but empty. ReadLayerObject has already reported success
// by then, so its caller does not learn of it.
void BaseLayerObject::OnLoaded(bool loaded) {
    if (!loaded)
        return;
    engine::SceneObject* held = AsyncLoadModule::GetLoadedResource<engine::SceneObject>(AssetAddress());
    if (!held)
        return;
    std::string name = held->Name();
    // "Planet(Clone)" becomes "Planet". Without this the suffix would end up in the address that
    // GetAddressableLocation writes, giving "SceneObject/Planet(Clone)".
    if (const size_t clone = name.find(CLONE_SUFFIX); clone != std::string::npos)
        name.erase(clone, CLONE_SUFFIX.size());
    held->SetName(std::move(name));
    held->SetParent(GetSceneObject(), false);
    engine::Transform& transform = held->GetTransform();
    // Clearing the local transform makes the content take its placement wholly from this object,
    // whose transform is the one saved by ToData.
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalPosition({0, 0, 0});
    _containObject = held;
    // The template orders its own parts; the layer places them among the other layers.
    if (const auto* layer = GetSceneObject()->GetComponentInParent<BaseParallaxLayer>(true)) {
        std::vector<engine::Renderable*> renderables;
        held->GetComponentsInChildren(renderables, true);
        // The orders add up: a part with order 3 in a layer with order 20 draws at 23. Running
        // this twice on the same content would add the layer's order twice.
        for (engine::Renderable* renderable : renderables)
            renderable->SetSortingOrder(layer->SortingOrder() + renderable->SortingOrder());
    }
}

std::string BaseLayerObject::GetAddressableLocation() const {
    // Content that did not come through OnLoaded is found as the first child and remembered, which
    // is why the field is mutable.
    if (!_containObject && !GetSceneObject()->Children().empty())
        _containObject = GetSceneObject()->Children().front();
    if (const engine::SceneObject* held = _containObject.Get())
        return SCENE_OBJECT_PREFIX + held->Name();
    LogModule::Error("Layer object \"" + GetSceneObject()->Name() + "\" holds no scene object");
    return {};
}

LayerObjectData BaseLayerObject::ToData() const {
    LayerObjectData layerObject;
    layerObject.costumeName = GetSceneObject()->Name();
    layerObject.transform = JsonSerilizeHelper::TransformToData(GetTransform(), true);
    layerObject.resourceAddress = GetAddressableLocation();
    return layerObject;
}

nlohmann::ordered_json BaseLayerObject::ToJson() const {
    return LayerObjectJson::Write(ToData());
}
