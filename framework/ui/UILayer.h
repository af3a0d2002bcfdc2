#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/Map.h"

class UILayerCreateMessage;
class UILayerDestroyAllMessage;

// The named layers of the UI root, in the order they were registered; a screen's root is
// placed under its layer while it shows.
class UILayer {
public:
    static constexpr const char* UI_PARENT_PATH = "Canvas/UIParent";
    static constexpr const char* BACKUP_LAYER = "BackupLayer";
    static constexpr const char* BOTTOM_LAYER = "BottomLayer";
    static constexpr const char* NORMAL_LAYER = "NormalLayer";
    static constexpr const char* TOP_LAYER = "TopLayer";

    UILayer();
    ~UILayer();
    UILayer(const UILayer&) = delete;
    UILayer& operator=(const UILayer&) = delete;

    // Takes the standard layers from the root's "Canvas/UIParent"; they keep their own layout.
    void OnAssemble(engine::SceneObject* root);
    void AddLayer(engine::SceneObject* layerObject);
    void DoInitLayer(engine::SceneObject* layerObject);
    // Puts a layer at the bottom-left corner of its parent, keeping its size.
    void DoResizeLayer(engine::SceneObject* layer);
    // "Root" gives the parent of every layer; an unknown name gives null.
    engine::SceneObject* GetLayer(std::string_view layer) const;
    // Moves go under the layer, stretched over it and drawn over its earlier children.
    void AddChild(std::string_view layerType, engine::SceneObject* go);
    void RemoveChild(engine::SceneObject* gameObject);

    void OnCreateLayer(UILayerCreateMessage* message);
    void OnAllDestroyLayer(UILayerDestroyAllMessage* gameMessage);
    void DoAllDestroyLayer();

    engine::SceneObject* UIParent() const { return _uiParent.Get(); }

private:
    void Register(engine::SceneObject* layerObject);

    Map<std::string, engine::Ref<engine::SceneObject>> _layers;
    engine::Ref<engine::SceneObject> _uiParent;
};
