#include "battle/world/ControllerModule.h"

#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"

void ControllerModule::ControlBottomOnPress(EnumControl control) {
    ControlBottomOnPress(control, GameControlModule::CurrentBattleType());
}

void ControllerModule::ControlBottomOnPress(EnumControl control, EnumBattleType battleType) {
    EnumPlayerMove direction = EnumPlayerMove::Undefined;
    if (control == EnumControl::PressLeft)
        direction = EnumPlayerMove::MoveToLeft;
    else if (control == EnumControl::PressRight)
        direction = EnumPlayerMove::MoveToRight;
    else
        return;
    if (battleType == EnumBattleType::Ground)
        PlayerModule::ControlPlayerMove(direction);
    PlayerModule::ControlPlayerRotate(direction);
}
