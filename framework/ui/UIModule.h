#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"
#include "framework/ui/UICenter.h"
#include "framework/ui/UILayer.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
} // namespace engine

// Opens, closes and finds screens by class; its bus carries the screen messages. Every static
// operation does nothing (or gives null) while there is no module.
class UIModule : public SingletonModule<UIModule> {
public:
    GAME_TYPE_KEY(UIModule);
    static constexpr const char* UI_ROOT_NAME = "UIRoot";
    static constexpr const char* CAMERA_NAME = "Camera";

    UIModule();
    ~UIModule() override;

    // Takes the "UIRoot" object of the loaded scenes (kept across scene loads), its camera,
    // layers and backup pool, then sets the display language.
    void InitModule() override;
    void Update() override {}

    template <class T> static T* GetUI() {
        UIModule* self = Instance();
        return self ? self->_center->template GetUI<T>() : nullptr;
    }
    template <class T> static void Open() {
        if (T* ui = GetUI<T>())
            ui->Open();
    }
    template <class T> static void Close() {
        if (T* ui = GetUI<T>())
            ui->Close();
    }
    template <class T> static void SetActive(bool state) {
        if (T* ui = GetUI<T>())
            ui->SetActive(state);
    }

    static void CloseAll();
    static void CloseUIByLayerType(std::string_view layer);
    static void AddChild(std::string_view layerType, engine::SceneObject* gameObject);
    static void RemoveChild(engine::SceneObject* gameObject);
    static void AddLayer(engine::SceneObject* layerObject);
    static engine::SceneObject* GetLayer(std::string_view layer);
    static engine::SceneObject* GetUIRoot();
    static void BackUp(engine::Transform* uiTransform);
    static engine::Camera* GetCamera();
    // Calls the named message on every component under the UI root.
    static void BroadcastMessage(std::string_view functionName);

    // Open screens in opening order; empty without a module.
    static const std::vector<BaseUI*>& OpenedUIs();

private:
    static engine::SceneObject* FindUIRoot();

    static inline engine::Ref<engine::Camera> _uiCamera;
    std::unique_ptr<UILayer> _layer;
    std::unique_ptr<UICenter> _center;
};
