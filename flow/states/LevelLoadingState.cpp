/*
 * Shows the level-loading page with the battle screen, plus the level's cut scene if it has one.
 * On leaving, only the loading page closes; the battle screen stays open for GameState.
 */
#include "flow/states/LevelLoadingState.h"

#include "battle/control/GameControlModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"

void LevelLoadingState::OnEnter(IState*) {
    OnEnterState(TYPE);
    ScreenDirectory::Open(ScreenKeys::LevelLoadingUI);
    ScreenDirectory::Open(ScreenKeys::GameUI);
    const LevelTemplate* level = LevelConfig::GetDataByKey(GameControlModule::GetCurrenLevel());
    // A CutSceneID of 0 means the level has no opening scene, and a level without a row is treated
    // the same way.
    if (level && level->CutSceneID != 0)
        ScreenDirectory::Open(ScreenKeys::StoryUI, level->CutSceneID);
}

void LevelLoadingState::OnLeave(IState*) {
    OnLeaveState(TYPE);
    ScreenDirectory::Close(ScreenKeys::LevelLoadingUI);
}
