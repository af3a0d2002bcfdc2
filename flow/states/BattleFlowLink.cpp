/*
 * Fills a BattleFlowHooks with small lambdas and hands it to GameControlModule, so battle control
 * can reach screens, loadout, currency and state changes through the hooks. The lambdas capture
 * nothing and look up their module when called, so Install stores no module pointers.
 */
#include "flow/states/BattleFlowLink.h"

#include <utility>
#include <vector>

#include "battle/control/GameControlModule.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/TentacleInfo.h"
#include "flow/TentacleModule.h"
#include "flow/states/LevelLoadingState.h"
#include "flow/states/SettlementState.h"

void BattleFlowLink::Install() {
    BattleFlowHooks hooks;
    hooks.EnterLevelLoadingState = [] { GameStateModule::ChangeState<LevelLoadingState>(); };
    hooks.EnterSettlementState = [] { GameStateModule::ChangeState<SettlementState>(); };
    // Any state other than Closed and NotLoaded counts as open, so a settings screen that is
    // neither shown nor closed yet also answers true.
    hooks.IsSettingsOpen = [] {
        const EnumUIState state = ScreenDirectory::State(SETTING_UI);
        return state != EnumUIState::Closed && state != EnumUIState::NotLoaded;
    };
    hooks.OpenReviveUI = [] { ScreenDirectory::Open(REVIVE_UI); };
    hooks.LoadEquippedTentacleAsset = [] { TentacleModule::LoadEquippedTentacleAsset(); };
    hooks.IsOwnedTentacle = [](int tentacleId) { return TentacleModule::IsOwnedTentacle(tentacleId); };
    hooks.UnlockTentacle = [](int tentacleId, int source) {
        TentacleModule::UnlockTentacle(tentacleId, source);
    };
    // The tutorial trigger rules take the battle's start here once they exist.
    hooks.GetEquippedTentacles = [] {
        // Copies only the slot index and the weapon id, so battle control gets a list of its own.
        std::vector<EquippedTentacle> armed;
        for (const TentacleInfo& info : TentacleModule::GetEquippedTentacleInfo())
            armed.push_back({info.Index, info.TentacleID});
        return armed;
    };
    // The pointer leads into the curve data of TentacleModule, so the caller must not free it; it
    // is null when there are no curves.
    hooks.GetFoldCurve = [] {
        const CurveData* curves = TentacleModule::GetCurveData();
        return curves ? &curves->FoldCurve : nullptr;
    };
    hooks.GetCurrencyValue = [](CurrencyDefine currency) { return CurrencyModule::GetCurrencyValue(currency); };
    hooks.ModCurrency = [](CurrencyDefine currency, int change) { CurrencyModule::ModCurrency(currency, change, false); };
    GameControlModule::SetFlowHooks(std::move(hooks));
}
