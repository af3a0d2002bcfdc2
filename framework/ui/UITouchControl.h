#pragma once
#include <vector>

#include "framework/core/ClassKey.h"
#include "framework/ui/UIControl.h"

class UITouchProxy;
class UITouchRegisterMessage;
class UITouchUnregisterGameMessage;

// The first control of every screen: serves the touch registrations of the screen's other
// controls with pooled proxies that honour the screen's touch gate.
class UITouchControl : public UIControl {
public:
    GAME_TYPE_KEY(UITouchControl);

    void InitControl(const InitParam& param) override;
    void DeinitControl() override;

    void OnTouchRegister(UITouchRegisterMessage* message);
    void OnTouchUnregister(UITouchUnregisterGameMessage* gameMessage);

    std::size_t ProxyCount() const { return _touchProxies.size(); }

private:
    std::vector<UITouchProxy*> _touchProxies;
};
