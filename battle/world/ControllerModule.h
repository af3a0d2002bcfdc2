#pragma once
#include "battle/control/EnumBattleType.h"
#include "battle/world/EnumControl.h"
#include "framework/core/BaseModule.h"

// Maps a held move button to the player's operations by battle type: on the ground a button
// moves and turns the craft, in the air it only turns it. It is never registered among the game
// modules and keeps no state, so its operations work without an instance.
class ControllerModule : public BaseModule {
public:
    ControllerModule() : BaseModule("ControllerModule") {}

    // In the current battle's type.
    static void ControlBottomOnPress(EnumControl control);
    static void ControlBottomOnPress(EnumControl control, EnumBattleType battleType);
};
