#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "tools/autoplay/EnemySight.h"
#include "tools/autoplay/Bot.h"
#include "tools/autoplay/LegAim.h"

class BaseRole;
struct SkillTemplate;

namespace autoplay {

// Plays as a player who watches the enemies and the legs: it deals with the enemy that will hurt
// soonest (a shooter counts from the edge of its reach, a rammer from its body, each at its own
// speed, and in the air the turn onto it), fights only what is on the screen, where shots count,
// and fires its skills when they serve.
// Air battles: turns the ship in place until a leg's next shot points at the target.
// Ground battles: turning is walking, so it walks to the nearest place where the target is in a
// leg's line of fire, on the screen and out of touch (and, once low on health, out of a shooter's
// reach too); it backs off from a walker or anything big about to touch, walks on when nothing
// is in view, and never walks back to chase, unless it has passed the end of the road.
class SimpleBot : public Bot {
public:
    SimpleBot();
    void Tick() override;

private:
    // The enemy that will hurt soonest; the one aimed at stays the target until another is
    // clearly sooner, so that two alike do not split the aim.
    const sight::Sighting* Target(engine::Vector3 player);
    void Aim(engine::Vector3 target);
    void Walk(engine::Vector3 player, const sight::Sighting* target);
    void WalkToShoot(engine::Vector3 player, const sight::Sighting& target);
    // Beyond the level's finish point, where the end wave stands, by more than the view.
    static bool PastTheFinish(engine::Vector3 player);
    const sight::Sighting* Nearest(engine::Vector3 player) const;
    // How far from the enemy's middle the bot keeps on the ground.
    static float Keep(const sight::Sighting& enemy);
    bool IsTimeFor(const SkillTemplate* skill, engine::Vector3 player) const;

    LegAim _legs;
    std::vector<BaseRole*> _alive;
    // This frame's enemies, as seen once.
    std::vector<sight::Sighting> _seen;
    // Last frame's target; compared by address only, against the live list.
    const BaseRole* _target = nullptr;
};

} // namespace autoplay
