/*
 * Turns the touch register and unregister messages of a screen into pooled proxies hooked on scene
 * objects. Registering assembles a proxy around the screen's UIEnableData and keeps it in
 * _touchProxies. Unregistering looks it up by the same touch type, object and handler, then gives
 * it back to the pool.
 */
#include "framework/ui/UITouchControl.h"

#include "framework/ui/UIEnableData.h"
#include "framework/ui/UIObjectPool.h"
#include "framework/ui/UITouchProxy.h"
#include "framework/ui/UITouchRegisterMessage.h"
#include "framework/ui/UITouchUnregisterGameMessage.h"

void UITouchControl::InitControl(const InitParam& /*param*/) {
    AddMsgListener<UITouchRegisterMessage>(this, &UITouchControl::OnTouchRegister);
    AddMsgListener<UITouchUnregisterGameMessage>(this, &UITouchControl::OnTouchUnregister);
}

void UITouchControl::DeinitControl() {
    RemoveMsgListener<UITouchUnregisterGameMessage>(this, &UITouchControl::OnTouchUnregister);
    RemoveMsgListener<UITouchRegisterMessage>(this, &UITouchControl::OnTouchRegister);
}

void UITouchControl::OnTouchRegister(UITouchRegisterMessage* message) {
    // The proxy needs this data as its gate, so without it the registration is dropped.
    auto* enableData = GetMvcData<UIEnableData>();
    if (!enableData)
        return;
    auto* proxy = UIObjectPool::Get<UITouchProxy>();
    if (!proxy)
        return;
    proxy->Assemble(enableData, message->TouchType, message->Go.Get(), message->Handle);
    _touchProxies.push_back(proxy);
}

void UITouchControl::OnTouchUnregister(UITouchUnregisterGameMessage* gameMessage) {
    // Only the first match goes, so a handler registered twice needs two unregisters. With matches
    // at 1 and 3, proxy 1 is released and the other moves to index 2.
    for (std::size_t i = 0; i < _touchProxies.size(); ++i) {
        UITouchProxy* proxy = _touchProxies[i];
        if (!proxy || !proxy->Equal(gameMessage->TouchType, gameMessage->Go.Get(), gameMessage->Handle))
            continue;
        UIObjectPool::Release(proxy);
        _touchProxies.erase(_touchProxies.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}
