#include "flow/states/SettlementState.h"

#include "flow/GameStateModule.h"
#include "flow/LevelProgress.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/states/HomeState.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveModule.h"

// The level result (win or loss), the level reward, the "level_finish" event with the player's
// health and weapons, and the popup chances come from battle control, the player, the tentacle
// and popup modules; until they exist a result reads as no result and the chances pass at once.

void SettlementState::OnEnter(IState*) {
    OnEnterState(TYPE);
    _delayShow = CoroutineScript::Run(DelayShowSettlementUI(), "DelayShowSettlementUI");
}

engine::Routine SettlementState::DelayShowSettlementUI() {
    co_await engine::WaitSeconds{SHOW_DELAY_SECONDS};
    co_await engine::WaitUntil{
        [] { return ScreenDirectory::State(ScreenKeys::WeaponUnlockUI) != EnumUIState::Showing; }};
    co_await engine::WaitUntil{
        [] { return ScreenDirectory::State(ScreenKeys::WeaponUpgradeUI) != EnumUIState::Showing; }};
    ScreenDirectory::Open(ScreenKeys::TransitionUI);
    // The transition page reports its end once it is built; until then it follows at once.
    OnTransitionDone();
}

void SettlementState::OnTransitionDone() {
    if (!GameStateModule::IsState<SettlementState>())
        return;
    const int levelId = LevelProgress::CurrentLevel();
    if (levelId < FIRST_RESULT_LEVEL) {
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
    OnLeaveState(TYPE);
    ArchiveModule::WriteToDisk();
    ScreenDirectory::Open(ScreenKeys::EquipmentUI);
    ScreenDirectory::Close(ScreenKeys::SettlementUI);
}
