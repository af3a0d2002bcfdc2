/*
 * Drives the level loading page from its opening to the change of state. InitControl fills the
 * labels and the map, subscribes to battle control's reports, reads the load status and starts a
 * coroutine that moves the bar. The message handlers merely set flags, which the coroutine polls,
 * so a report does not change the state by itself. The coroutine ends in GameState when the bar
 * has run out, or in HomeState on a failure or a hold that lasts too long. DeinitControl stops it
 * and drops the view.
 */
#include "screens/loading/LevelLoadingControl.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "flow/GameStateModule.h"
#include "flow/states/GameState.h"
#include "flow/states/HomeState.h"
#include "framework/config/ChapterTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/RoleTemplate.h"
#include "framework/config/TipsTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameCommon.h"
#include "framework/core/LogModule.h"
#include "framework/ui/Localization.h"
#include "framework/ui/LocalizationFormat.h"
#include "screens/loading/LevelLoadingView.h"

LevelLoadingControl::LevelLoadingControl() : Load_Duration(5) {}

void LevelLoadingControl::InitControl(const InitParam&) {
    _levelLoadingView = GetMvcView<LevelLoadingView>();
    RefreshTips();
    RefreshLevelItem();
    // Listening starts before anything can report; a level that finished loading before the
    // page could listen (the page loads too) is read from battle control.
    GameControlModule::AddMsgListener<LevelLoadCompleteMessage>(this,
                                                                &LevelLoadingControl::OnLevelLoadComplete);
    GameControlModule::AddMsgListener<LevelLoadFailedMessage>(this, &LevelLoadingControl::OnLevelLoadFailed);
    // With no battle control at opening there is nothing to unsubscribe from, and DeinitControl
    // skips the removal.
    _subscribed = GameControlModule::Instance() != nullptr;
    const EnumLevelLoadState status = GameControlModule::LevelLoadStatus();
    // Both flags are assigned outright, which also clears what an earlier opening of this page
    // left in them.
    _isLoadLevelComplete = status == EnumLevelLoadState::Complete;
    _isLoadLevelFailed = status == EnumLevelLoadState::Failed;
    StartLoadingProgress();
}

void LevelLoadingControl::OnLevelLoadComplete(LevelLoadCompleteMessage*) {
    _isLoadLevelComplete = true;
}

void LevelLoadingControl::OnLevelLoadFailed(LevelLoadFailedMessage*) {
    _isLoadLevelFailed = true;
}

void LevelLoadingControl::DeinitControl() {
    if (_subscribed) {
        GameControlModule::RemoveMsgListener<LevelLoadCompleteMessage>(
            this, &LevelLoadingControl::OnLevelLoadComplete);
        GameControlModule::RemoveMsgListener<LevelLoadFailedMessage>(this,
                                                                     &LevelLoadingControl::OnLevelLoadFailed);
    }
    _subscribed = false;
    // A later opening starts its own bar; this one must not drive the next page or the state.
    _progressRoutine.Stop();
    _levelLoadingView = nullptr;
}

void LevelLoadingControl::StartLoadingProgress() {
    _progressRoutine = CoroutineScript::Run(DoLoadingProgress(), "LevelLoadingControl.DoLoadingProgress");
}

void LevelLoadingControl::FinishLoading() {
    GameStateModule::ChangeState<GameState>();
}

// Polled on each pass as well as after the hold, so a level that fails at 30 % leaves on the next
// pass and does not run on to 80. A true result means the state has been changed: the caller must
// end the routine at once, or it would go on to a second change.
bool LevelLoadingControl::LeaveOnFailure() {
    if (!_isLoadLevelFailed)
        return false;
    // Battle control has said why; there is no battle to enter.
    GameStateModule::ChangeState<HomeState>();
    return true;
}

void LevelLoadingControl::RefreshTips() {
    if (!_levelLoadingView)
        return;
    const std::string pattern = Localization::GetLocalizedContent(MISSION_TEXT_KEY);
    // The chapter goes in first, then the last digit of the level number: level 13 is shown as 3.
    _levelLoadingView->SetLevelText(LocalizationFormat::Format(
        pattern, GameControlModule::GetCurrentChapter(), GameControlModule::GetCurrenLevel() % 10));
    const TipsTemplate* tips = TipsConfig::GetDataByKey(LOADING_TIPS_ROW);
    if (!tips)
        return;
    const std::vector<std::string> keys = GameCommon::SplitStringToArrayByComma(tips->TipsID);
    if (keys.empty())
        return;
    // The pick is used as an index, so it relies on Range leaving out its upper bound: three keys
    // allow 0 to 2.
    const int pick = engine::Random::Global().Range(0, static_cast<int>(keys.size()));
    _levelLoadingView->SetTipText(Localization::GetLocalizedContent(keys[static_cast<size_t>(pick)]));
}

void LevelLoadingControl::RefreshLevelItem() {
    if (!_levelLoadingView)
        return;
    // The same last digit as in the label, used as a stop counted from 1: level 13 gives 3, the
    // midway boss stop, while level 10 gives 0, where no player figure is placed.
    const int position = GameControlModule::GetCurrenLevel() % 10;
    const RoleTemplate* role = RoleConfig::GetDataByKey(PlayerModule::PlayerRoleID());
    const int chapterId = GameControlModule::GetCurrentChapter();
    const ChapterTemplate* chapter = ChapterConfig::GetDataByKey(chapterId);
    if (!chapter)
        LogModule::Warning("Level map: ChapterTemplate has no row " + std::to_string(chapterId) +
                           "; the map shows no bosses");
    // A missing row turns into an empty address, for which the view loads nothing; the other
    // figures still load.
    _levelLoadingView->RefreshLevelItem(position, role ? std::string_view(role->UISpine) : std::string_view(),
                                        chapter ? std::string_view(chapter->boss1) : std::string_view(),
                                        chapter ? std::string_view(chapter->boss2) : std::string_view());
}

engine::Routine LevelLoadingControl::DoLoadingProgress() {
    // 5 / 100.0 gives 0.05 s a step; dividing by a whole 100 would give 0.
    const double step = Load_Duration / 100.0;
    int shown = 0;
    int steps = 0;
    // The count goes on even without a view, so the page still reaches its change of state.
    auto show = [this, &shown](int value) {
        shown = value;
        if (_levelLoadingView)
            _levelLoadingView->RefreshProgress(value);
    };
    show(0);
    show(1);
    co_await engine::WaitSeconds{step};
    while (true) {
        if (LeaveOnFailure())
            co_return;
        // The bar stands at 1 before the first pass, so shown runs one ahead of steps: pass 99
        // shows 100, and pass 100 enters the battle. That makes 100 waits of 0.05 s, 5 s plus any
        // hold.
        if (++steps >= STEP_COUNT) {
            FinishLoading();
            co_return;
        }
        // Reached once, on pass 80, before 81 is shown. If the level has already loaded, the
        // condition is true from the start and the bar moves on.
        if (shown == HOLD_PROGRESS) {
            const double holdStart = engine::Time::TimeSinceStart();
            co_await engine::WaitUntil{[this, holdStart] {
                return _isLoadLevelComplete || _isLoadLevelFailed ||
                       engine::Time::TimeSinceStart() - holdStart >= LOAD_TIMEOUT_SECONDS;
            }};
            // Failure is tested first, so it wins if both flags are set. With neither set, the
            // wait ended by the time limit.
            if (LeaveOnFailure())
                co_return;
            if (!_isLoadLevelComplete) {
                LogModule::Error("Level " + std::to_string(GameControlModule::GetCurrenLevel()) +
                                 " did not finish loading within " +
                                 std::to_string(static_cast<int>(LOAD_TIMEOUT_SECONDS)) +
                                 " s; back to the home screens");
                GameStateModule::ChangeState<HomeState>();
                co_return;
            }
        }
        show(shown + 1);
        co_await engine::WaitSeconds{step};
    }
}
