#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Problem.h"
#include "engine/physics/detail/BoxLanes.h"
#include "engine/physics/detail/PhysicsTuning.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/detail/ProxyBody.h"
#include "engine/physics/detail/UniformGrid.h"

namespace engine {
class Collider2D;
} // namespace engine

namespace engine::detail {


// A proxy as a mask's index holds it, so testing it reads one place.
struct ProxyTarget {
    ProxyBody body;
    Collider2D* member;
    bool trigger;
};

// A circle's query, as a batch of them holds it.
struct CircleQuery {
    Bounds box; // the circle's bounds
    Vector2 center;
    float radius = 0;
    const Collider2D* self = nullptr; // left out of the hits, when not null
};

// The targets inserted in each cell of a grid, eight to a block and one field to a lane, so that a
// circle reading one cell (most cells hold fewer than eight) tests them all at once, with no
// branch on the outcomes. Rounded bodies (circles and rectangles) are tested in the lanes; any
// other shape from its shape copy. The tests are those of the one-at-a-time path, bounds then
// body, so both answer alike.
class CellBlocks {
public:
    void Build(const UniformGrid& grid, std::span<const ProxyTarget> targets, std::span<const Bounds> boxes);

    // Writes to `hits`, in target order, the members of the cell's blocks that the circle (with
    // bounds `box`) touches and the filter lets through; returns how many. `hits` needs room for
    // the cell's targets and LANES - 1 more.
    int Find(size_t cell, const Bounds& box, Vector2 center, float radius, const ContactFilter2D& filter,
             Collider2D** hits) const;

    // Find for each query in turn, while they are small enough for one cell of `grid` (the
    // grid built with these blocks): query i's hits, `self` left out, go to its `perQuery` slots
    // from slots[i * perQuery], the rest of them cleared, and their number to counts[i]; `total`
    // grows by them. Returns how many queries were answered, stopping at the first that is not
    // small. Nothing outside `slots` is written; `scratch` needs room for a cell's targets and
    // LANES more.
    size_t FindInCells(const UniformGrid& grid, std::span<const CircleQuery> queries,
                       const ContactFilter2D& filter, std::span<Collider2D*> slots, size_t perQuery,
                       int* counts, int& total, Collider2D** scratch) const;
    // The blocks against the grid's cells and the targets they were built from: the first
    // mismatch, named.
    Status Validate(const UniformGrid& grid, std::span<const ProxyTarget> targets,
                    std::span<const Bounds> boxes) const;

    static constexpr int LANES = 8;

private:
    // Plain arrays, so a build writes one lane at a time; a search loads them whole.
    struct alignas(32) Block {
        float minX[LANES], minY[LANES], maxX[LANES], maxY[LANES]; // the bounds
        float cx[LANES], cy[LANES], ax[LANES], ay[LANES];         // the rounded body: centre, axis,
        float hx[LANES], hy[LANES], radius[LANES];                // half sizes and radius
        float depth[LANES];
        Collider2D* member[LANES];
        int target[LANES];
        uint8_t triggers = 0; // a bit per lane
        uint8_t shaped = 0;   // lanes tested from the shape copy instead
    };
    // A search fetches a block whole, ahead of its use.
    static_assert(sizeof(Block) == 64 * tuning::CELL_BLOCK_LINES, "a cell block is eight cache lines");
    static_assert(alignof(Block) >= 32, "a block's lanes load aligned");
    // The search of one cell's blocks, shared by Find and FindInCells.
    int FindIn(const Block* b, const Block* end, const Bounds& box, Vector2 center, float radius,
               const ContactFilter2D& filter, Collider2D** hits) const;

    std::vector<Block> _blocks;
    std::vector<int> _cellStart;           // per cell, offset into _blocks; one extra at the end
    std::span<const ProxyTarget> _targets; // as of the build, for the shaped lanes
};

} // namespace engine::detail
