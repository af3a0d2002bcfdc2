/*
 * Keeps a map from layer names to scene objects and moves screen roots in and out of those layers.
 * OnAssemble finds the UI parent and registers the standard layers below it; layers added later
 * pass through DoInitLayer, which resets their placement first. Scene objects are held by
 * engine::Ref, so a lookup can give null and is checked before use.
 */
#include "framework/ui/UILayer.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/EnumUILayer.h"
#include "framework/ui/UILayerCreateMessage.h"
#include "framework/ui/UILayerDestroyAllMessage.h"
#include "framework/ui/UIModule.h"

UILayer::UILayer() {
    UIModule::AddMsgListener<UILayerCreateMessage>(this, &UILayer::OnCreateLayer);
    UIModule::AddMsgListener<UILayerDestroyAllMessage>(this, &UILayer::OnAllDestroyLayer);
}

UILayer::~UILayer() {
    UIModule::RemoveMsgListener<UILayerDestroyAllMessage>(this, &UILayer::OnAllDestroyLayer);
    UIModule::RemoveMsgListener<UILayerCreateMessage>(this, &UILayer::OnCreateLayer);
}

void UILayer::OnAssemble(engine::SceneObject* root) {
    engine::SceneObject* parent = root ? root->Find(UI_PARENT_PATH) : nullptr;
    _uiParent = parent;
    if (!parent)
        return;
    // These go straight to Register, since DoInitLayer would overwrite their anchors, position and
    // scale. A name the parent lacks is skipped.
    for (const char* name : {BACKUP_LAYER, BOTTOM_LAYER, NORMAL_LAYER, TOP_LAYER})
        if (engine::SceneObject* layer = parent->Find(name))
            Register(layer);
}

void UILayer::AddLayer(engine::SceneObject* layerObject) {
    DoInitLayer(layerObject);
}

void UILayer::DoInitLayer(engine::SceneObject* layerObject) {
    if (!layerObject)
        return;
    DoResizeLayer(layerObject);
    Register(layerObject);
}

void UILayer::DoResizeLayer(engine::SceneObject* layer) {
    auto* rect = layer ? layer->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect)
        return;
    // With anchors and pivot all at (0, 0), a zero anchored position puts the layer's own
    // bottom-left corner on its parent's.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    layer->GetTransform().SetLocalPosition({0, 0, 0});
    rect->SetAnchoredPosition({0, 0});
    layer->GetTransform().SetLocalScale({1, 1, 1});
}

engine::SceneObject* UILayer::GetLayer(std::string_view layer) const {
    // The UI parent is not in the map, so its name is answered separately. The other names must
    // equal the name the scene object had when it was registered.
    if (layer == EnumUILayer::Root)
        return _uiParent.Get();
    return _layers.GetDataByKey(std::string(layer)).Get();
}

void UILayer::AddChild(std::string_view layerType, engine::SceneObject* go) {
    if (!go || layerType == EnumUILayer::Root)
        return;
    engine::SceneObject* layer = GetLayer(layerType);
    if (!layer)
        return;
    go->SetParent(layer, true);
    // Sibling order belongs to the parent, so this has to follow SetParent.
    go->SetAsLastSibling();
    go->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetPivot({0.5f, 0.5f});
        // Anchors on opposite corners with zero offsets make the rect match the layer: a 1920 by
        // 1080 layer gives a 1920 by 1080 child.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

// Parks the object under the backup layer instead of destroying it. Without that layer the object
// stays where it is.
void UILayer::RemoveChild(engine::SceneObject* gameObject) {
    if (!gameObject)
        return;
    engine::SceneObject* backup = _layers.GetDataByKey(EnumUILayer::Backup).Get();
    if (!backup)
        return;
    gameObject->SetParent(backup, true);
    gameObject->GetTransform().SetLocalPosition({0, 0, 0});
    gameObject->GetTransform().SetLocalScale({1, 1, 1});
}

void UILayer::OnCreateLayer(UILayerCreateMessage* message) {
    engine::SceneObject* parent = GetLayer(message->ParentName);
    if (!parent)
        return;
    auto asset = engine::ResourceStore::Load<engine::TemplateAsset>(message->Url);
    engine::SceneObject* layer =
        asset && asset->objectTemplate ? asset->objectTemplate->Instantiate(parent) : nullptr;
    if (!layer)
        return;
    // Named before DoInitLayer, because Register uses the object's name as the key.
    layer->SetName(message->Name);
    DoInitLayer(layer);
}

void UILayer::OnAllDestroyLayer(UILayerDestroyAllMessage* /*gameMessage*/) {
    DoAllDestroyLayer();
}

void UILayer::DoAllDestroyLayer() {
    // A layer that is already gone gives null and is skipped. _uiParent is left alone, so the root
    // name can still be looked up afterwards.
    for (int i = 0; i < _layers.Count(); ++i)
        if (engine::SceneObject* layer = _layers.GetDataByIndex(i).Get())
            engine::SceneObject::Destroy(layer);
    _layers.Clear();
}

// Needs a non-null object; both callers check. Renaming the object later does not change its key.
void UILayer::Register(engine::SceneObject* layerObject) {
    _layers.Add(layerObject->Name(), engine::Ref<engine::SceneObject>(layerObject));
}
