#pragma once
#include <vector>

#include "engine/core/Vector.h"

class BaseRole;

namespace autoplay::sight {

// One enemy as a player can tell it by looking at it and at the battle view, this frame.
struct Sighting {
    const BaseRole* role = nullptr;
    // The middle of its body: a walker's position is at its feet.
    engine::Vector3 centre;
    // How much wider than a small enemy its body is, from its middle; 0 for small ones.
    float extraBody = 0;
    // How far from the player it starts to hurt: its shots' reach, or 0 for touching.
    float shotReach = 0;
    float speed = 1;
    // It walks the road (the fliers over it only dive at the craft).
    bool walker = false;
    // Inside the battle camera's view, by a margin.
    bool onScreen = false;

    bool IsBig() const { return extraBody > 0; }
    // Seconds before it can hurt the craft at `player`: to the edge of its shots' reach, or to
    // touching, at its speed.
    float HurtSeconds(engine::Vector3 player) const;
};

// Every live enemy but the buildings (no one's target: they stand until passed or shot down),
// a group by its members (the group itself has no body), into `seen`; `alive` is room for the
// live list.
void LookAround(std::vector<BaseRole*>& alive, std::vector<Sighting>& seen);

float Distance(engine::Vector3 a, engine::Vector3 b);

} // namespace autoplay::sight
