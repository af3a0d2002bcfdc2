/*
 * Declares the static entry points through which game code subscribes to pointer events on a scene
 * object. Each event has an add and a remove method with the same parameters, so the arguments
 * used to subscribe also serve to unsubscribe.
 */
#pragma once
#include "framework/input/TouchHandle.h"

namespace engine {
// A forward declaration is enough, as the object is passed by pointer alone.
class SceneObject;
}

// Pointer-event subscriptions by scene object, through its EventTriggerListener.
class GameObjectTouchExtensionMethods {
public:
    static void AddTouchDown(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveTouchDown(engine::SceneObject* go, const TouchHandle& handle);
    static void AddTouchUp(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveTouchUp(engine::SceneObject* go, const TouchHandle& handle);
    static void AddTouchDrag(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveTouchDrag(engine::SceneObject* go, const TouchHandle& handle);
    static void AddTouchEnter(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveTouchEnter(engine::SceneObject* go, const TouchHandle& handle);
    static void AddTouchLeave(engine::SceneObject* go, const TouchHandle& handle);
    static void RemoveTouchLeave(engine::SceneObject* go, const TouchHandle& handle);
};
