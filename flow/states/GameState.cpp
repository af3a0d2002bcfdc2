/*
 * Sets up the battle when its state is entered and closes its screens on leaving. Entry resets the
 * grey effect and the camera first, then starts the entrance, music, tracking and move hint,
 * depending on the story screen, the level's row and the previous state.
 */
#include "flow/states/GameState.h"

#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/GreyedOutEffect.h"
#include "battle/world/MoveController.h"
#include "flow/ScreenDirectory.h"
#include "flow/ScreenKeys.h"
#include "flow/states/LevelLoadingState.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/core/GameTrack.h"
#include "framework/core/LogModule.h"
#include "framework/sound/SoundModule.h"

void GameState::OnEnter(IState* lastState) {
    LogModule::Debug("Enter Game State");
    OnEnterState(TYPE);
    GreyedOutEffect::SetLuminosityAmount(0);
    MoveController::ResetCamera();
    // Read once, so the entrance and the music below follow the same answer.
    const bool storyIdle = ScreenDirectory::IsIdle(ScreenKeys::StoryUI);
    // While a story scene shows, its end starts the entrance and the music instead.
    if (storyIdle)
        PlayerModule::PlayerEnterAnimation();
    const int levelId = GameControlModule::GetCurrenLevel();
    const LevelTemplate* level = LevelConfig::GetDataByKey(levelId);
    // Without a row for the level there is no music, start event or move hint, but the entrance
    // has already begun.
    if (!level)
        return;
    if (storyIdle)
        SoundModule::PlayMusic(level->LevelBGM);
    // Only an entry from level loading counts as a start; the cast gives null for any other
    // previous state, and for none.
    if (dynamic_cast<LevelLoadingState*>(lastState))
        GameTrack::Track(LEVEL_START_EVENT);
    if (levelId == MOVE_TIPS_LEVEL)
        ScreenDirectory::Open(ScreenKeys::MoveTipsUI);
}

void GameState::OnLeave(IState*) {
    OnLeaveState(TYPE);
    // LevelLoadingState opened this screen, and it stays up through the battle until here.
    ScreenDirectory::Close(ScreenKeys::GameUI);
    ScreenDirectory::Close(ScreenKeys::MoveTipsUI);
}
