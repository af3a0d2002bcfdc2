#pragma once

// The tips and toasts service; its queue and timers are filled in with the tips screens.
class TipsManager {
public:
    TipsManager() = default;
};
