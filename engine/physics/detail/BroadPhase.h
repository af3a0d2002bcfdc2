#pragma once
#include <span>

#include "engine/physics/Bounds.h"

namespace engine::detail {

// Finds the boxes that may overlap a query box. Rebuilt from scratch whenever its set changes
// (every frame for moving colliders), so it keeps no state between builds besides storage.
class BroadPhase {
public:
    virtual ~BroadPhase() = default;
    // Replaces the contents; a box's id is its index in `boxes`.
    virtual void Build(std::span<const Bounds> boxes) = 0;
    // Writes the id of every box intersecting `box`, each once, in no particular order, and
    // returns how many. `out` must have room for one more than the boxes of the last build: ids may
    // be written ahead of the count.
    virtual int Query(const Bounds& box, std::span<int> out) const = 0;
};

} // namespace engine::detail
