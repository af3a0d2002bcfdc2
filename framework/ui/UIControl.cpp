/*
 * Turns each request to add or remove a touch handler into a pooled message and dispatches it. The
 * public methods differ only in the touch type they pass and in which of the two senders they use.
 * No handler is stored here; that is left to whoever receives the message.
 */
#include "framework/ui/UIControl.h"

#include "framework/core/GameMessagePool.h"
#include "framework/ui/UITouchRegisterMessage.h"
#include "framework/ui/UITouchUnregisterGameMessage.h"

void UIControl::DoAddTouchDown(engine::SceneObject* go, const TouchHandle& touchHandle) {
    SendRegister(EnumTouchType::Down, go, touchHandle);
}
void UIControl::DoAddTouchDrag(engine::SceneObject* go, const TouchHandle& touchHandle) {
    SendRegister(EnumTouchType::Drag, go, touchHandle);
}
void UIControl::DoAddTouchUp(engine::SceneObject* go, const TouchHandle& touchHandle) {
    SendRegister(EnumTouchType::Up, go, touchHandle);
}
void UIControl::DoRemoveTouchDown(engine::SceneObject* go, const TouchHandle& touchHandle) {
    SendUnregister(EnumTouchType::Down, go, touchHandle);
}
void UIControl::DoRemoveTouchDrag(engine::SceneObject* go, const TouchHandle& touchHandle) {
    SendUnregister(EnumTouchType::Drag, go, touchHandle);
}
void UIControl::DoRemoveTouchUp(engine::SceneObject* go, const TouchHandle& touchHandle) {
    SendUnregister(EnumTouchType::Up, go, touchHandle);
}

// Does nothing when the pool gives no message. The message is filled before it is dispatched, so
// listeners see the type, object and handler together.
void UIControl::SendRegister(EnumTouchType type, engine::SceneObject* go, const TouchHandle& touchHandle) {
    if (auto* msg = GameMessagePool::Get<UITouchRegisterMessage>()) {
        msg->Assemble(type, go, touchHandle);
        DispatchMsg(msg);
    }
}

// Carries the same three values as a registration, so a handler added with DoAddTouchDown is named
// for removal by DoRemoveTouchDown with the same object and handler.
void UIControl::SendUnregister(EnumTouchType type, engine::SceneObject* go, const TouchHandle& touchHandle) {
    if (auto* msg = GameMessagePool::Get<UITouchUnregisterGameMessage>()) {
        msg->Assemble(type, go, touchHandle);
        DispatchMsg(msg);
    }
}
