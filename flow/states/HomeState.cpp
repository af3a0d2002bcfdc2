/*
 * Opens and closes the menu screens as the home state is entered and left. The main page opens on
 * each entry, the HUD only while no story shows, and the equipment screen only after a battle or
 * its settlement.
 */
#include "flow/states/HomeState.h"

#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/states/GameState.h"
#include "flow/states/LoadingState.h"
#include "flow/states/SettlementState.h"
#include "framework/core/LogModule.h"

void HomeState::OnEnter(IState* lastState) {
    OnEnterState(TYPE);
    LogModule::Debug("Enter HomeState State");
    ScreenDirectory::Open(ScreenKeys::MainPageUI);
    if (ScreenDirectory::IsIdle(ScreenKeys::StoryUI)) {
        ScreenDirectory::Open(ScreenKeys::HudUI);
        if (dynamic_cast<LoadingState*>(lastState)) {
            // First arrival after boot: the popup scheduler's login chance, once it is built.
        }
    }
    // The casts give null for other previous states, so an arrival from boot does not open the
    // equipment screen here.
    if (dynamic_cast<SettlementState*>(lastState) || dynamic_cast<GameState*>(lastState))
        ScreenDirectory::Open(ScreenKeys::EquipmentUI);
}

void HomeState::OnLeave(IState*) {
    OnLeaveState(TYPE);
    // All three are closed whichever of them this visit opened.
    ScreenDirectory::Close(ScreenKeys::EquipmentUI);
    ScreenDirectory::Close(ScreenKeys::MainPageUI);
    ScreenDirectory::Close(ScreenKeys::HudUI);
}
