#include "flow/states/LevelLoadingState.h"

#include "flow/LevelProgress.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"

void LevelLoadingState::OnEnter(IState*) {
    _isLevelLoadComplete = false;
    OnEnterState(TYPE);
    ScreenDirectory::Open(ScreenKeys::LevelLoadingUI);
    ScreenDirectory::Open(ScreenKeys::GameUI);
    const LevelTemplate* level = LevelConfig::GetDataByKey(LevelProgress::CurrentLevel());
    if (level && level->CutSceneID != 0)
        ScreenDirectory::Open(ScreenKeys::StoryUI, level->CutSceneID);
}

void LevelLoadingState::OnLeave(IState*) {
    OnLeaveState(TYPE);
    ScreenDirectory::Close(ScreenKeys::LevelLoadingUI);
}
