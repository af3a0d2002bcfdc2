#include "flow/states/SettlementState.h"

#include <cstdint>
#include <string>

#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/GreyedOutEffect.h"
#include "flow/CurrencyModule.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/TentacleModule.h"
#include "flow/states/HomeState.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameTrack.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveModule.h"

// The popup chances (level complete, settlement finish) and the transition page's end come
// from the popup scheduler and the transition screen; until they report, each passes at once.

void SettlementState::OnEnter(IState*) {
    OnEnterState(TYPE);
    const bool win = GameControlModule::GetGameResult() == EnumGameResult::Win;
    if (win)
        GameControlModule::GenerateLevelReward();
    GameTrack::Track(LEVEL_FINISH_EVENT, {{"level_status", std::string(win ? "success" : "fail")},
                                          {"player_health", int64_t{PlayerModule::PlayerHealthLimit()}},
                                          {"player_weapon", TentacleModule::GetEquippedTentacleStr()}});
    _delayShow = CoroutineScript::Run(DelayShowSettlementUI(), "DelayShowSettlementUI");
}

engine::Routine SettlementState::DelayShowSettlementUI() {
    co_await engine::WaitSeconds{SHOW_DELAY_SECONDS};
    co_await engine::WaitUntil{
        [] { return ScreenDirectory::State(ScreenKeys::WeaponUnlockUI) != EnumUIState::Showing; }};
    co_await engine::WaitUntil{
        [] { return ScreenDirectory::State(ScreenKeys::WeaponUpgradeUI) != EnumUIState::Showing; }};
    ScreenDirectory::Open(ScreenKeys::TransitionUI);
    OnTransitionDone();
}

void SettlementState::OnTransitionDone() {
    if (!GameStateModule::IsState<SettlementState>())
        return;
    const int levelId = GameControlModule::GetCurrenLevel();
    if (levelId < FIRST_RESULT_LEVEL) {
        // The first levels credit their loot at once and show no result screen.
        CurrencyModule::StoreLoot(GameControlModule::LevelReward(), false);
        GameStateModule::ChangeState<HomeState>();
        return;
    }
    const LevelTemplate* level = LevelConfig::GetDataByKey(levelId);
    if (level && level->GECutSceneID != 0)
        ScreenDirectory::Open(ScreenKeys::StoryUI, level->GECutSceneID);
    ScreenDirectory::Open(ScreenKeys::SettlementUI);
}

void SettlementState::OnLeave(IState*) {
    _delayShow.Stop();
    LogModule::Debug("Leave SettlementState State");
    // On a win the popup scheduler also counts today's completed levels, once it keeps the count.
    if (GameControlModule::GetGameResult() == EnumGameResult::Win)
        GameControlModule::LevelComplete();
    // The shop cards are refilled here after a finished battle once the loadout keeps them.
    GameControlModule::ClearLevel();
    OnLeaveState(TYPE);
    GreyedOutEffect::SetLuminosityAmount(0);
    ArchiveModule::WriteToDisk();
    ScreenDirectory::Open(ScreenKeys::EquipmentUI);
    ScreenDirectory::Close(ScreenKeys::SettlementUI);
}
