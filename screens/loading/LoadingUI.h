#pragma once
#include <string>

#include "framework/ui/BaseUI.h"

// The boot loading page: the percentage the boot preload reports, and the error that stopped it.
class LoadingUI : public BaseUI {
public:
    GAME_TYPE_KEY(LoadingUI);
    LoadingUI();

    // Shown on the page while it is open; kept for an opening that comes later.
    void ShowError(const std::string& error);
};
