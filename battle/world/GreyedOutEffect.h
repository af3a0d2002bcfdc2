#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// The battle camera's grey-scale filter: 0 in colour, 1 fully grey (a lost battle). The amount is
// kept here, so it holds with or without the camera, and is handed to the camera on its object
// when it wakes and as soon as the amount changes.
class GreyedOutEffect : public engine::Component {
public:
    static constexpr const char* TYPE = "GreyedOutEffect";
    ~GreyedOutEffect() override;

    static GreyedOutEffect* Instance() { return _instance; }
    static void SetLuminosityAmount(float amount);
    static float LuminosityAmount() { return _luminosityAmount; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();

    static inline GreyedOutEffect* _instance = nullptr;
    static inline float _luminosityAmount = 0;
    engine::Ref<engine::Camera> _camera;
};
