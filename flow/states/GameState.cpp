#include "flow/states/GameState.h"

#include "flow/FlowTrack.h"
#include "flow/LevelProgress.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/states/LevelLoadingState.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/core/LogModule.h"

void GameState::OnEnter(IState* lastState) {
    LogModule::Debug("Enter Game State");
    OnEnterState(TYPE);
    // The camera's grey amount and the camera rig reset belong here once the camera rig exists.
    const bool storyIdle = ScreenDirectory::IsIdle(ScreenKeys::StoryUI);
    if (storyIdle) {
        // The player's entrance starts here once the player module is built.
    }
    const int levelId = LevelProgress::CurrentLevel();
    if (!LevelConfig::GetDataByKey(levelId))
        return;
    if (storyIdle) {
        // The level's music (LevelBGM) starts here once the sound module plays music.
    }
    if (dynamic_cast<LevelLoadingState*>(lastState))
        FlowTrack::Track(LEVEL_START_EVENT);
    if (levelId == MOVE_TIPS_LEVEL)
        ScreenDirectory::Open(ScreenKeys::MoveTipsUI);
}

void GameState::OnLeave(IState*) {
    OnLeaveState(TYPE);
    ScreenDirectory::Close(ScreenKeys::GameUI);
    ScreenDirectory::Close(ScreenKeys::MoveTipsUI);
}
