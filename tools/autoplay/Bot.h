#pragma once
#include <memory>
#include <string_view>

namespace autoplay {

// A player of the battle. It acts only through what the HUD's buttons do (the rig's move flags and
// the player's skill calls), once a frame while the battle runs.
class Bot {
public:
    virtual ~Bot() = default;
    virtual void Tick() = 0;
    // Lets go of every button (the battle ended, or the bot is done).
    virtual void Release();
};

// "idle" presses nothing; "simple" goes for the enemies and uses the skills as a player would.
// Null for any other name.
std::unique_ptr<Bot> MakeBot(std::string_view name);

} // namespace autoplay
