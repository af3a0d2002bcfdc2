#pragma once
#include <type_traits>

#include "framework/input/TouchHandle.h"
#include "framework/ui/EnumTouchType.h"
#include "framework/ui/InitParam.h"
#include "framework/ui/MvcControl.h"

namespace engine {
class SceneObject;
}

// Base of every screen control. Touch handlers registered here go through the screen's touch
// control, so they are muted while the screen is disabled.
class UIControl : public MvcControl<InitParam> {
public:
    void InitControl(const InitParam& /*param*/) override {}
    void DeinitControl() override {}

    void DoAddTouchDown(engine::SceneObject* go, const TouchHandle& touchHandle);
    void DoAddTouchDrag(engine::SceneObject* go, const TouchHandle& touchHandle);
    void DoAddTouchUp(engine::SceneObject* go, const TouchHandle& touchHandle);
    void DoRemoveTouchDown(engine::SceneObject* go, const TouchHandle& touchHandle);
    void DoRemoveTouchDrag(engine::SceneObject* go, const TouchHandle& touchHandle);
    void DoRemoveTouchUp(engine::SceneObject* go, const TouchHandle& touchHandle);

private:
    void SendRegister(EnumTouchType type, engine::SceneObject* go, const TouchHandle& touchHandle);
    void SendUnregister(EnumTouchType type, engine::SceneObject* go, const TouchHandle& touchHandle);
};
