#pragma once
#include <functional>
#include <vector>

#include "battle/control/CurrencyDefine.h"

namespace engine {
class AnimationCurve;
}

// One armed weapon as the battle needs it: the slot it sits in and the weapon.
struct EquippedTentacle {
    int Index = 0;
    int TentacleID = 0;
};

// What the battle asks of the game flow, which sits above it: the state changes, the screens it
// reads or opens, the weapon loadout, the tutorial, and the balances the player module spends.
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
    // The armed weapons in slot order.
    std::function<std::vector<EquippedTentacle>()> GetEquippedTentacles;
    // How far a leg pointing downward folds in (0 to 1) by how deep it points into its fold range.
    std::function<const engine::AnimationCurve*()> GetFoldCurve;
    std::function<void(int tutorialDefine)> TutorialTriggered;
    // The craft's ship turned to this angle (0-360) for the rotation tutorial of that id.
    std::function<void(float angle, int tutorialDefine)> TutorialRotateAngle;

    std::function<int(CurrencyDefine currency)> GetCurrencyValue;
    // Changes a balance by a signed amount.
    std::function<void(CurrencyDefine currency, int change)> ModCurrency;
    // The exchange popup: diamonds asked for the coins missing; the callback runs once the
    // exchange was made.
    std::function<void(int diamonds, int coins, std::function<void()> onExchanged)> OpenExchange;
    std::function<void()> OpenGemLackness;
    std::function<void(int roleId)> OpenRoleUnlock;
};
