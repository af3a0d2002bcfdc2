#pragma once
#include <span>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

// Finds the boxes that may overlap a query box. Rebuilt from scratch whenever its set changes
// (every frame for moving colliders), so it keeps no state between builds besides storage.
class BroadPhase {
public:
    virtual ~BroadPhase() = default;
    // Replaces the contents; a box's id is its index in `boxes`.
    virtual void Build(std::span<const Bounds> boxes) = 0;
    // Appends the id of every box intersecting `box`, each once, in no particular order.
    virtual void Query(const Bounds& box, std::vector<int>& out) const = 0;
};

} // namespace engine
