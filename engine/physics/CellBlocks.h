#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/BoxLanes.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/FiledBody.h"
#include "engine/physics/UniformGrid.h"

namespace engine {

class Collider2D;

// A filed collider as a mask's broad phase holds it, so testing it reads one place.
struct FiledTarget {
    FiledBody body;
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

// The targets filed in each cell of a grid, eight to a block and one field to a lane, so that a
// circle reading one cell (most cells hold fewer than eight) tests them all at once, with no
// branch on the outcomes. Rounded bodies (circles and rectangles) are tested in the lanes; any
// other shape from its filed copy. The tests are those of the one-at-a-time path, bounds then
// body, so both answer alike.
class CellBlocks {
public:
    void Build(const UniformGrid& grid, std::span<const FiledTarget> targets, std::span<const Bounds> boxes);

    // Writes to `hits`, in target order, the members of the cell's blocks that the circle (with
    // bounds `box`) touches and the filter lets through; returns how many. `hits` needs room for
    // the cell's targets and LANES - 1 more.
    int Find(size_t cell, const Bounds& box, Vector2 center, float radius, const ContactFilter2D& filter,
             Collider2D** hits) const;

    // Find for each query in turn, while they are small enough for one cell of `grid` (the
    // grid built with these blocks): query i's hits, `self` left out, go to its `perQuery` slots
    // from out[i * perQuery], the rest of them cleared, and their number to counts[i]; `total`
    // grows by them. Returns how many queries were answered, stopping at the first that is not
    // small. `scratch` needs room for a cell's targets and LANES more.
    size_t FindInCells(const UniformGrid& grid, std::span<const CircleQuery> queries,
                       const ContactFilter2D& filter, Collider2D** out, size_t perQuery, int* counts,
                       int& total, Collider2D** scratch) const;

    static constexpr int LANES = 8;

private:
    // Plain arrays, so a build writes one lane at a time; a search loads them whole.
    struct alignas(32) Block {
        float minX[LANES], minY[LANES], maxX[LANES], maxY[LANES]; // the filed bounds
        float cx[LANES], cy[LANES], ax[LANES], ay[LANES];         // the rounded body: centre, axis,
        float hx[LANES], hy[LANES], radius[LANES];                // half sizes and radius
        float depth[LANES];
        Collider2D* member[LANES];
        int target[LANES];
        uint8_t triggers = 0; // a bit per lane
        uint8_t shaped = 0;   // lanes tested from the filed copy instead
    };
    // The search of one cell's blocks, shared by Find and FindInCells.
    int FindIn(const Block* b, const Block* end, const Bounds& box, Vector2 center, float radius,
               const ContactFilter2D& filter, Collider2D** hits) const;

    std::vector<Block> _blocks;
    std::vector<int> _cellStart;           // per cell, offset into _blocks; one extra at the end
    std::span<const FiledTarget> _targets; // as of the build, for the shaped lanes
};

} // namespace engine
