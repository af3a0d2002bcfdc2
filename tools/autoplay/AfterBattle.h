#pragma once
#include <functional>
#include <string_view>

#include "tools/autoplay/PointerInput.h"

namespace engine {
class SceneObject;
}

namespace autoplay {

class Bot;
class GameSession;

// What a player does once the fight is over: wait for the revive offer or the result page and
// press their buttons by pointer events at the buttons' places on screen.
class AfterBattle {
public:
    explicit AfterBattle(GameSession& game) : _game(game) {}

    // Plays on with the bot (ticked while the battle runs) until the condition holds after a
    // frame; false when it did not within maxFrames.
    bool PlayUntil(Bot& bot, const std::function<bool()>& done, int maxFrames);
    // Until the screen of that type key shows; false when it did not within maxFrames.
    bool WaitForScreen(std::string_view screenKey, int maxFrames);

    // The object at path under a page on the UI root ("RevivePage", "Content/Middle/BtnAD"); null
    // when the page or the object is not there.
    static engine::SceneObject* PageObject(std::string_view page, std::string_view path);
    // A finger down on the named button of a showing screen for a frame, lifted for a frame, and
    // one frame more for what the click starts; false when no such button shows.
    bool Press(std::string_view buttonName);

private:
    GameSession& _game;
    PointerInput _pointer;
};

} // namespace autoplay
