#pragma once
#include "framework/ui/BaseUI.h"

// The one revive offer of a lost battle (ReviveView, ReviveControl).
class ReviveUI : public BaseUI {
public:
    GAME_TYPE_KEY(ReviveUI);
    ReviveUI();
};
