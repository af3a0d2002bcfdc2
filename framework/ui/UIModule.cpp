/*
 * Joins the layers and the screen registry into one module and forwards static calls to its
 * instance. InitModule must run first to find the UI root and hand it to both parts; until then
 * layer lookups find nothing. Placement calls go directly to UILayer or UICenter, while the bulk
 * closes travel as messages that UICenter listens for. Without an instance the calls do nothing,
 * or return null or an empty list.
 */
#include "framework/ui/UIModule.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/core/GameMessagePool.h"
#include "framework/ui/CloseAllUIMessage.h"
#include "framework/ui/CloseUIByLayerMessage.h"
#include "framework/ui/Localization.h"
#include "framework/ui/UIComponentRegistration.h"

UIModule::UIModule() : _layer(std::make_unique<UILayer>()), _center(std::make_unique<UICenter>()) {
    // Pages may name the framework's components.
    RegisterUIComponents();
}

UIModule::~UIModule() {
    // Screens close nothing on the way out; they only let go of their pages.
    _center.reset();
    // The layers outlast the screens, whose pages may still sit under them. Both destructors call
    // UIModule::RemoveMsgListener, so they run here in the body, before the base class is torn
    // down.
    _layer.reset();
    _uiCamera.Reset();
}

void UIModule::InitModule() {
    engine::SceneObject* root = FindUIRoot();
    if (root) {
        // The UI root has to survive scene changes, as the layers, the backup pool and the camera
        // are all looked up below it.
        engine::SceneObject::DontDestroyOnLoad(root);
        engine::SceneObject* camera = root->Find(CAMERA_NAME);
        _uiCamera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
    }
    // Both calls accept a null root: no layers are registered then, and the backup pool stays
    // unset.
    _layer->OnAssemble(root);
    _center->OnAssemble(root);
    Localization::SetCurrentLanguage();
}

void UIModule::CloseAll() {
    if (!Instance())
        return;
    DispatchMsg(GameMessagePool::Get<CloseAllUIMessage>());
}

// Closes the open screens whose base data names exactly this layer.
void UIModule::CloseUIByLayerType(std::string_view layer) {
    if (!Instance())
        return;
    if (auto* msg = GameMessagePool::Get<CloseUIByLayerMessage>()) {
        msg->Assemble(std::string(layer));
        DispatchMsg(msg);
    }
}

void UIModule::AddChild(std::string_view layerType, engine::SceneObject* gameObject) {
    if (UIModule* self = Instance())
        self->_layer->AddChild(layerType, gameObject);
}

void UIModule::RemoveChild(engine::SceneObject* gameObject) {
    if (UIModule* self = Instance())
        self->_layer->RemoveChild(gameObject);
}

void UIModule::AddLayer(engine::SceneObject* layerObject) {
    if (UIModule* self = Instance())
        self->_layer->DoInitLayer(layerObject);
}

engine::SceneObject* UIModule::GetLayer(std::string_view layer) {
    UIModule* self = Instance();
    return self ? self->_layer->GetLayer(layer) : nullptr;
}

engine::SceneObject* UIModule::GetUIRoot() {
    UIModule* self = Instance();
    return self ? self->_layer->UIParent() : nullptr;
}

void UIModule::BackUp(engine::Transform* uiTransform) {
    if (UIModule* self = Instance())
        self->_center->BackUp(uiTransform);
}

engine::Camera* UIModule::GetCamera() {
    return Instance() ? _uiCamera.Get() : nullptr;
}

void UIModule::BroadcastMessage(std::string_view functionName) {
    if (engine::SceneObject* root = GetUIRoot())
        root->BroadcastMessage(functionName);
}

const std::vector<BaseUI*>& UIModule::OpenedUIs() {
    // The function returns a reference, so the empty answer must outlive the call. With an
    // instance the result is the live list, which changes as screens open and close; copy it
    // before closing screens in a loop.
    static const std::vector<BaseUI*> none;
    UIModule* self = Instance();
    return self ? self->_center->OpenedUIs() : none;
}

engine::SceneObject* UIModule::FindUIRoot() {
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    // The active scene is tried first. A root already kept by DontDestroyOnLoad is found in the
    // persistent scene instead.
    if (engine::SceneObject* root = world->ActiveScene().Find(UI_ROOT_NAME))
        return root;
    return world->PersistentScene().Find(UI_ROOT_NAME);
}
