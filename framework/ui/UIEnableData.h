#pragma once
#include "framework/core/ClassKey.h"
#include "framework/ui/UIData.h"

// The screen's touch gate. Every opening starts enabled, and a closing enables it again.
class UIEnableData : public UIData {
public:
    GAME_TYPE_KEY(UIEnableData);

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled) { _isEnabled = enabled; }

    void Init(const InitParam& /*param*/) override { _isEnabled = true; }
    void Deinit() override { _isEnabled = true; }

private:
    bool _isEnabled = false;
};
