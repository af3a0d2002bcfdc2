#pragma once
#include <memory>
#include <string_view>

#include "tools/autoplay/PointerInput.h"

namespace autoplay {

// A player of the battle. It acts only through the HUD's own buttons, pressed by pointer events at
// their places on the screen, once a frame while the battle runs.
class Bot {
public:
    // The HUD's buttons by name.
    static constexpr const char* LEFT_BUTTON = "BtnLeft";
    static constexpr const char* RIGHT_BUTTON = "BtnRight";
    static constexpr const char* SKILL_BUTTONS[] = {"Skill1", "Skill2"};

    virtual ~Bot() = default;
    virtual void Tick() = 0;
    // Lets go of every button (the battle ended, or the bot is done).
    virtual void Release();

protected:
    // Holds the move buttons as asked: a finger goes down on a button wanted and not held by the
    // rig yet (also again after a cut-scene let go of it), and lifts from one not wanted.
    void Hold(bool left, bool right);
    void ClickSkill(int index);

    PointerInput _pointer;

private:
    void HoldButton(const char* name, bool wanted, bool rigHolds);
};

// "idle" presses nothing; "simple" goes for the enemies and uses the skills as a player would.
// Null for any other name.
std::unique_ptr<Bot> MakeBot(std::string_view name);

} // namespace autoplay
