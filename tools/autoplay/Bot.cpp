/*
 * Turns what a bot wants into pointer events on named buttons. Hold weighs the wish against both
 * the pointer's own record and what MoveController reports, and MakeBot picks the bot by name.
 */
#include "tools/autoplay/Bot.h"

#include "battle/world/MoveController.h"
#include "tools/autoplay/SimpleBot.h"

namespace autoplay {

namespace {

class IdleBot : public Bot {
public:
    void Tick() override {}
};

} // namespace

void Bot::Release() {
    _pointer.ReleaseAll();
}

void Bot::Hold(bool left, bool right) {
    // Without a MoveController both rig flags are false, so a wanted button is pressed again on
    // every call.
    const MoveController* rig = MoveController::Instance();
    HoldButton(LEFT_BUTTON, left, rig && rig->IsPressLeft());
    HoldButton(RIGHT_BUTTON, right, rig && rig->IsPressRight());
}

void Bot::HoldButton(const char* name, bool wanted, bool rigHolds) {
    if (wanted) {
        if (!_pointer.IsHeld(name) || !rigHolds)
            _pointer.Press(name);
    } else if (_pointer.IsHeld(name)) {
        _pointer.Release(name);
    }
}

void Bot::ClickSkill(int index) {
    // Any index but 0 and 1 is ignored.
    if (index >= 0 && index < 2)
        _pointer.Click(SKILL_BUTTONS[index]);
}

std::unique_ptr<Bot> MakeBot(std::string_view name) {
    if (name == "idle")
        return std::make_unique<IdleBot>();
    if (name == "simple")
        return std::make_unique<SimpleBot>();
    return nullptr;
}

} // namespace autoplay
