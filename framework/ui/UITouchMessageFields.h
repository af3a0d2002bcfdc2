/*
 * Carries a touch type, scene object and handler to UITouchControl, which pairs an unregister with
 * its register by all three.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/input/TouchHandle.h"
#include "framework/ui/EnumTouchType.h"

// The three values both screen touch messages carry.
struct UITouchMessageFields {
    EnumTouchType TouchType = EnumTouchType::Unknown;
    engine::Ref<engine::SceneObject> Go;
    TouchHandle Handle;

    void Assemble(EnumTouchType touchType, engine::SceneObject* go, const TouchHandle& touchHandle) {
        TouchType = touchType;
        Go = go;
        Handle = touchHandle;
    }
    // Lets go of the object and handler, so a reset message keeps neither.
    void Clear() {
        TouchType = EnumTouchType::Unknown;
        Go.Reset();
        Handle = {};
    }
};
