/*
 * Builds a group of placed objects from a layer's data and moves them as one by having their
 * common parent follow the camera. ReadLayer creates a child scene object for each entry and
 * initialises the layer once all of them are read; updates before that do nothing. The list holds
 * references, so objects that have gone are passed over when saving or sorting.
 */
#include "battle/world/ObjectParallaxLayer.h"

#include "battle/world/BaseLayerObject.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderable.h"

engine::Status ObjectParallaxLayer::ReadLayer(const SceneLayerData& layerData) {
    if (engine::Status base = BaseParallaxLayer::ReadLayer(layerData); !base)
        return base;
    _layerObjects.clear();
    _layerObjects.reserve(layerData.layerObjects.size());
    for (const LayerObjectData& element : layerData.layerObjects) {
        engine::SceneObject* object = engine::SceneObject::Create("", GetSceneObject());
        auto* layerObject = object->AddComponent<BaseLayerObject>();
        // The first bad entry fails the whole layer; ParallaxCreator then destroys the scene
        // object these children were created under.
        if (engine::Status read = layerObject->ReadLayerObject(element); !read)
            return read;
        _layerObjects.emplace_back(layerObject);
    }
    Initialize();
    return {};
}

void ObjectParallaxLayer::Deinitialize() {
    _layerObjects.clear();
}

void ObjectParallaxLayer::UpdateByModule() {
    if (IsInited())
        Follow({0, 0});
}

void ObjectParallaxLayer::WriteLayer(SceneLayerData& layerData) const {
    layerData.layerObjects.clear();
    for (const engine::Ref<BaseLayerObject>& layerObject : _layerObjects)
        if (const BaseLayerObject* object = layerObject.Get())
            layerData.layerObjects.push_back(object->ToData());
}

void ObjectParallaxLayer::ApplySortingOrder() {
    // Held objects that have already come are placed again; later ones place themselves.
    for (const engine::Ref<BaseLayerObject>& layerObject : _layerObjects)
        if (const BaseLayerObject* object = layerObject.Get(); object && object->ContainObject()) {
            std::vector<engine::Renderable*> renderables;
            object->ContainObject()->GetComponentsInChildren(renderables, true);
            // The layer's order is added to each renderer's own, which keeps their relative order:
            // 2 and 3 in a layer at -90 become -88 and -87.
            for (engine::Renderable* renderable : renderables)
                renderable->SetSortingOrder(SortingOrder() + renderable->SortingOrder());
        }
}
