#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}

namespace autoplay {

// Presses the buttons of the showing screens as a finger does: pointer events injected at the
// button's place on the screen, which the engine's input and the UI ray-cast then deliver.
// Each named button gets a pointer of its own, so several can be held at once.
class PointerInput {
public:
    // The active object of that name on a showing screen (searched through its whole page), or null.
    static engine::SceneObject* FindButton(std::string_view name);
    // The centre of the object's rectangle in screen pixels (from the bottom-left), as laid out
    // now; false when it has no rectangle.
    static bool ScreenPlace(engine::SceneObject* button, engine::Vector2& out);

    // Puts a finger down on the button (lifting it first when it was already down); false when
    // the button is not on a showing screen.
    bool Press(std::string_view name);
    // Lifts the finger that pressed the button, where it pressed; nothing when it is not down.
    void Release(std::string_view name);
    // Down and up in one frame: a click.
    bool Click(std::string_view name);
    bool IsHeld(std::string_view name) const;
    // Lifts every finger that is down.
    void ReleaseAll();

private:
    struct Finger {
        int pointerId = 0;
        bool down = false;
        engine::Vector2 at;
    };
    Finger& FingerFor(std::string_view name);

    std::map<std::string, Finger, std::less<>> _fingers;
    // Pointer 0 is the mouse; fingers count from 1.
    int _nextPointer = 1;
};

} // namespace autoplay
