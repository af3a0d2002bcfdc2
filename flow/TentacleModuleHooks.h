#pragma once
#include <functional>
#include <string>

// What the loadout asks of its neighbours for the level load and the tutorial. Defaults()
// reaches the real ones; a missing one is skipped.
struct TentacleModuleHooks {
    // Queues a weapon's in-battle template for the level's load.
    std::function<void(const std::string& address)> RegisterTemplate;
    // Queue what an animation row, a skill and a buff will show.
    std::function<void(int animationId)> PreloadAnimation;
    std::function<void(int skillId)> PreloadSkill;
    std::function<void(int buffId)> PreloadBuff;
    // The story (tutorial) runs: a refill then offers the new weapons first, in unlock order.
    std::function<bool()> IsStoryRunning;

    static TentacleModuleHooks Defaults();
};
