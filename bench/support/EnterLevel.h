#pragma once
#include <string>

#include "battle/control/GameControlModule.h"
#include "engine/core/Application.h"
#include "flow/GameStateModule.h"
#include "flow/ScreenDirectory.h"
#include "flow/states/GameState.h"
#include "flow/states/HomeState.h"

namespace benchsupport {

// Frames allowed for a step of the way (boot, a load) before the bench gives up on it.
constexpr int SETUP_FRAMES = 3000;

// Steps the application until done() holds; false when it never does within the frames allowed
// or the application quits first.
template <class Done>
bool StepUntil(engine::Application& app, Done done, int maxFrames = SETUP_FRAMES) {
    for (int i = 0; i < maxFrames && !app.HasQuit(); ++i) {
        app.Step();
        if (done())
            return true;
    }
    return false;
}

// From the boot of a fresh install to the level's battle state: home reached, the story and the
// notice a fresh install opens with put away, the level entered and loaded (its entrance may
// still be playing). Empty when it went so; otherwise what did not happen.
inline std::string EnterLevelFromBoot(engine::Application& app, int level) {
    if (!StepUntil(app, [] { return GameStateModule::IsState<HomeState>(); }))
        return "the game did not reach home";
    ScreenDirectory::Close("StoryUI");
    ScreenDirectory::Close("DevelopingUI");
    GameControlModule::EnterLevel(level);
    if (!StepUntil(app, [] { return GameStateModule::IsState<GameState>(); }))
        return "the level did not load";
    return {};
}

} // namespace benchsupport
