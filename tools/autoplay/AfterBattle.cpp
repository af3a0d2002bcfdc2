/*
 * Steps the game through a GameSession and sends presses through a PointerInput of its own, apart
 * from the bot's. PlayUntil and WaitForScreen step until a condition holds, while Press steps the
 * game itself so that the touch and the lift each get a frame. PageObject only looks through the
 * scene tree and steps nothing.
 */
#include "tools/autoplay/AfterBattle.h"

#include "battle/control/GameControlModule.h"
#include "engine/core/SceneObject.h"
#include "flow/ScreenDirectory.h"
#include "framework/ui/UIModule.h"
#include "tools/autoplay/Bot.h"
#include "tools/autoplay/GameSession.h"

namespace autoplay {

bool AfterBattle::PlayUntil(Bot& bot, const std::function<bool()>& done, int maxFrames) {
    return _game.StepUntil(
        [&] {
            // Checked before the bot acts, so on the frame that ends the wait the bot sends
            // nothing more; buttons it already holds stay held.
            if (done())
                return true;
            // The bot acts on the next frame, as the battle loop lets it.
            if (GameControlModule::IsGameStarted())
                bot.Tick();
            else
                bot.Release();
            return false;
        },
        maxFrames);
}

bool AfterBattle::WaitForScreen(std::string_view screenKey, int maxFrames) {
    return _game.StepUntil([&] { return ScreenDirectory::State(screenKey) == EnumUIState::Showing; },
                           maxFrames);
}

engine::SceneObject* AfterBattle::PageObject(std::string_view page, std::string_view path) {
    engine::SceneObject* root = UIModule::GetUIRoot();
    // Pages hang under their layers somewhere below the root.
    engine::SceneObject* pageObject = root ? root->FindDeep(page) : nullptr;
    return pageObject ? pageObject->Find(path) : nullptr;
}

bool AfterBattle::Press(std::string_view buttonName) {
    if (!_pointer.Press(buttonName))
        return false;
    _game.Step();
    _pointer.Release(buttonName);
    _game.Step();
    _game.Step();
    return true;
}

} // namespace autoplay
