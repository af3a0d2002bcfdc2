#pragma once
#include <functional>
#include <string_view>

// What battle control asks of the game flow, which sits above the battle: the state changes,
// the two screens it reads or opens, the weapon loadout, the tutorial triggers and analytics.
// The flow installs them (GameControlModule::SetFlowHooks); a missing one does nothing.
struct BattleFlowHooks {
    std::function<void()> EnterLevelLoadingState;
    std::function<void()> EnterSettlementState;
    // The settings screen is open or on its way (neither Closed nor NotLoaded).
    std::function<bool()> IsSettingsOpen;
    std::function<void()> OpenReviveUI;
    std::function<void()> LoadEquippedTentacleAsset;
    std::function<bool(int tentacleId)> IsOwnedTentacle;
    std::function<void(int tentacleId, int source)> UnlockTentacle;
    std::function<void(int tutorialDefine)> TutorialTriggered;
    std::function<void(std::string_view name, std::string_view value)> SetSuperProperty;
};
