#include "battle/world/GreyedOutEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

GreyedOutEffect::~GreyedOutEffect() {
    if (_instance == this)
        _instance = nullptr;
}

void GreyedOutEffect::SetLuminosityAmount(float amount) {
    _luminosityAmount = std::clamp(amount, 0.0f, 1.0f);
    if (_instance)
        _instance->Apply();
}

void GreyedOutEffect::Awake() {
    _instance = this;
    _camera = GetSceneObject()->GetComponent<engine::Camera>();
    Apply();
}

void GreyedOutEffect::OnDestroy() {
    if (_instance == this)
        _instance = nullptr;
}

void GreyedOutEffect::Apply() {
    if (engine::Camera* camera = _camera.Get())
        camera->SetGreyScaleAmount(_luminosityAmount);
}
