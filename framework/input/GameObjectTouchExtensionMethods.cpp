/*
 * Forwards touch subscriptions on a scene object to EventTriggerListener, one call for each pair
 * of event and direction. Nothing is stored or checked here, so null objects and repeated handles
 * are handled by the listener's own rules. A subscription ends by passing the same object and an
 * equal handle to the matching remove method.
 */
#include "framework/input/GameObjectTouchExtensionMethods.h"

#include "framework/input/EventTriggerListener.h"

void GameObjectTouchExtensionMethods::AddTouchDown(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::AddDownListener(go, handle);
}
void GameObjectTouchExtensionMethods::RemoveTouchDown(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::RemoveDownListener(go, handle);
}
void GameObjectTouchExtensionMethods::AddTouchUp(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::AddUpListener(go, handle);
}
// The handle must name the same object and member function as the one added; a separately built
// but equal TouchHandle will do.
void GameObjectTouchExtensionMethods::RemoveTouchUp(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::RemoveUpListener(go, handle);
}
void GameObjectTouchExtensionMethods::AddTouchDrag(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::AddDragListener(go, handle);
}
void GameObjectTouchExtensionMethods::RemoveTouchDrag(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::RemoveDragListener(go, handle);
}
// Enter and leave are separate subscriptions, so a handler that follows both has to be added, and
// later removed, twice.
void GameObjectTouchExtensionMethods::AddTouchEnter(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::AddEnterListener(go, handle);
}
void GameObjectTouchExtensionMethods::RemoveTouchEnter(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::RemoveEnterListener(go, handle);
}
void GameObjectTouchExtensionMethods::AddTouchLeave(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::AddLeaveListener(go, handle);
}
void GameObjectTouchExtensionMethods::RemoveTouchLeave(engine::SceneObject* go, const TouchHandle& handle) {
    EventTriggerListener::RemoveLeaveListener(go, handle);
}
