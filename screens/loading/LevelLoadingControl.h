#pragma once
#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "framework/ui/UIControl.h"

class LevelLoadingView;
class LevelLoadCompleteMessage;
class LevelLoadFailedMessage;

// Runs the level bar: 0 to 80 in steps of 0.05 s, a hold at 80 until the level data has loaded,
// then on to 100 and the battle.
class LevelLoadingControl : public UIControl {
public:
    GAME_TYPE_KEY(LevelLoadingControl);
    static constexpr int HOLD_PROGRESS = 80;
    static constexpr int STEP_COUNT = 100;
    // How long the bar may hold at 80 before the level counts as failed to load.
    static constexpr double LOAD_TIMEOUT_SECONDS = 30.0;
    static constexpr const char* LOADING_TIPS_ROW = "LoadingTips";
    static constexpr const char* MISSION_TEXT_KEY = "Equip_Mission";

    LevelLoadingControl();

    void InitControl(const InitParam& param) override;
    void DeinitControl() override;

    // Battle control's reports: the level data is loaded, or the level cannot be played.
    void OnLevelLoadComplete(LevelLoadCompleteMessage* msg);
    void OnLevelLoadFailed(LevelLoadFailedMessage* msg);
    void FinishLoading();
    void StartLoadingProgress();

    const int Load_Duration;

private:
    void RefreshTips();
    void RefreshLevelItem();
    // Back to the home screens, once, when the level cannot be played.
    bool LeaveOnFailure();
    engine::Routine DoLoadingProgress();

    bool _isLoadLevelComplete = false;
    bool _isLoadLevelFailed = false;
    bool _subscribed = false;
    LevelLoadingView* _levelLoadingView = nullptr;
    engine::RoutineHandle _progressRoutine;
};
