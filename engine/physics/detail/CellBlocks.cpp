#include "engine/physics/detail/CellBlocks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Assert.h"
#include "engine/physics/detail/PhysicsTuning.h"

#include "engine/physics/detail/WideLanes.h"

namespace engine::detail {

namespace {

constexpr int LANES = CellBlocks::LANES;
static_assert(LANES == wide::LANES);
using wide::Abs;
using wide::Bits;
using wide::Ints;
using wide::Lanes;
using wide::Load;
using wide::Positive;
using wide::Splat;

// For each lane mask: the set lanes in order, then any, and how many are set.
struct Packing {
    uint8_t lane[LANES];
    int count;
};
constexpr std::array<Packing, 1u << LANES> PACKINGS = [] {
    std::array<Packing, 1u << LANES> table{};
    for (unsigned m = 0; m < (1u << LANES); ++m) {
        int n = 0;
        for (uint8_t l = 0; l < LANES; ++l)
            if ((m >> l) & 1u)
                table[m].lane[n++] = l;
        table[m].count = n;
    }
    return table;
}();

} // namespace

void CellBlocks::Build(const UniformGrid& grid, std::span<const ProxyTarget> targets,
                       std::span<const Bounds> boxes) {
    _targets = targets;
    const size_t cells = static_cast<size_t>(grid.CellCount());
    // Twice what is asked: the grid's cell count follows the set's spread, which moves every frame.
    if (_cellStart.capacity() < cells + 1)
        _cellStart.reserve(2 * (cells + 1));
    _cellStart.assign(cells + 1, 0);
    int total = 0;
    for (size_t c = 0; c < cells; ++c) {
        _cellStart[c] = total;
        total += (grid.CellEnd(c) - grid.CellBegin(c) + LANES - 1) / LANES;
    }
    _cellStart[cells] = total;
    if (_blocks.capacity() < static_cast<size_t>(total))
        _blocks.reserve(2 * static_cast<size_t>(total)); // settles while the set moves
    _blocks.resize(static_cast<size_t>(total));

    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    for (size_t c = 0; c < cells; ++c) {
        const int first = grid.CellBegin(c);
        const int count = grid.CellEnd(c) - first;
        for (int k = 0; k < (count + LANES - 1) / LANES * LANES; ++k) {
            Block& b = _blocks[static_cast<size_t>(_cellStart[c] + k / LANES)];
            const int l = k % LANES;
            if (l == 0) {
                b.triggers = 0;
                b.shaped = 0;
            }
            if (k >= count) { // padding: meets nothing
                b.minX[l] = b.minY[l] = b.maxX[l] = b.maxY[l] = NaN;
                b.cx[l] = NaN;
                b.member[l] = nullptr;
                b.target[l] = 0;
                continue;
            }
            const int id = grid.ItemId(first + k);
            const ProxyTarget& t = targets[static_cast<size_t>(id)];
            const Bounds& box = boxes[static_cast<size_t>(id)];
            b.minX[l] = box.Min.x;
            b.minY[l] = box.Min.y;
            b.maxX[l] = box.Max.x;
            b.maxY[l] = box.Max.y;
            const ProxyBody& body = t.body;
            b.cx[l] = body.rounded ? body.center.x : NaN; // a shaped lane fails the lane test
            b.cy[l] = body.center.y;
            b.ax[l] = body.axisX.x;
            b.ay[l] = body.axisX.y;
            b.hx[l] = body.half.x;
            b.hy[l] = body.half.y;
            b.radius[l] = body.radius;
            b.depth[l] = body.depth;
            b.member[l] = t.member;
            b.target[l] = id;
            b.triggers = static_cast<uint8_t>(b.triggers | (t.trigger ? 1u << l : 0u));
            b.shaped = static_cast<uint8_t>(b.shaped | (body.rounded ? 0u : 1u << l));
        }
    }
}

// Inlined into each build of its callers, so its vectors never cross a call.
[[gnu::always_inline]] inline int CellBlocks::FindIn(const Block* b, const Block* end, const Bounds& box,
                                                     Vector2 center, float radius,
                                                     const ContactFilter2D& filter, Collider2D** hits) const {
    const Lanes qMinX = Splat(box.Min.x), qMinY = Splat(box.Min.y);
    const Lanes qMaxX = Splat(box.Max.x), qMaxY = Splat(box.Max.y);
    const Lanes px = Splat(center.x), py = Splat(center.y);
    const Lanes r = Splat(radius);
    const Lanes minDepth = Splat(filter.MinDepth), maxDepth = Splat(filter.MaxDepth);
    const unsigned skipTriggers = filter.UseTriggers ? 0u : (1u << LANES) - 1;
    int kept = 0;
    for (; b != end; ++b) {
        Ints allowed = (Load(b->minX) <= qMaxX) & (Load(b->minY) <= qMaxY) & (Load(b->maxX) >= qMinX) &
                       (Load(b->maxY) >= qMinY);
        if (filter.UseDepth)
            allowed &= (Load(b->depth) >= minDepth) & (Load(b->depth) <= maxDepth);
        // ProxyBody::TouchesCircle, every lane at once; a shaped lane's NaN centre fails it.
        const Lanes dx = px - Load(b->cx);
        const Lanes dy = py - Load(b->cy);
        const Lanes ex = Positive(Abs(dx * Load(b->ax) + dy * Load(b->ay)) - Load(b->hx));
        const Lanes ey = Positive(Abs(dy * Load(b->ax) - dx * Load(b->ay)) - Load(b->hy));
        const Lanes reach = r + Load(b->radius);
        const unsigned skipped = b->triggers & skipTriggers;
        unsigned keep = Bits(allowed & (ex * ex + ey * ey <= reach * reach)) & ~skipped;
        if (b->shaped) [[unlikely]] {
            const unsigned shaped = Bits(allowed) & b->shaped & ~skipped;
            for (int l = 0; l < LANES; ++l)
                if ((shaped >> l) & 1u)
                    keep |= static_cast<unsigned>(
                                _targets[static_cast<size_t>(b->target[l])].body.shape->OverlapsCircle(
                                    center, radius))
                            << l;
        }
        // The kept lanes' members packed to the front of the block's slots; the rest are written
        // over by the next block, or by the nulls after the hits.
        const Packing& p = PACKINGS[keep];
        for (int j = 0; j < LANES; ++j)
            hits[kept + j] = b->member[p.lane[j]];
        kept += p.count;
    }
    return kept;
}

WIDE_LANES_CLONES int CellBlocks::Find(size_t cell, const Bounds& box, Vector2 center, float radius,
                                       const ContactFilter2D& filter, Collider2D** hits) const {
    const Block* blocks = _blocks.data();
    return FindIn(blocks + _cellStart[cell], blocks + _cellStart[cell + 1], box, center, radius, filter,
                  hits);
}

// A batch's run of circles, searched in one call rather than one call for each.
WIDE_LANES_CLONES size_t CellBlocks::FindInCells(const UniformGrid& grid,
                                                 std::span<const CircleQuery> queries,
                                                 const ContactFilter2D& filter, std::span<Collider2D*> slots,
                                                 size_t perQuery, int* counts, int& total,
                                                 Collider2D** scratch) const {
    const Block* blocks = _blocks.data();
    const int* starts = _cellStart.data();
    ENGINE_ASSERT(perQuery > 0 && slots.size() >= queries.size() * perQuery, "a batch needs every query's slots");
    const size_t n = std::min(queries.size(), slots.size() / std::max<size_t>(perQuery, 1));
    // The cells of the next few queries are found ahead and their first block fetched: the
    // blocks are too many to stay in the nearest cache, and each query reads a cell at random.
    constexpr size_t AHEAD = tuning::CELL_QUERIES_AHEAD;
    size_t cells[AHEAD];
    bool small[AHEAD];
    auto lookAhead = [&](size_t j) {
        size_t cell = 0;
        const bool fits = j < n && grid.SmallQueryCell(queries[j].box, cell);
        cells[j % AHEAD] = cell;
        small[j % AHEAD] = fits;
        if (fits)
            for (int line = 0; line < tuning::CELL_BLOCK_LINES; ++line)
                __builtin_prefetch(reinterpret_cast<const char*>(blocks + starts[cell]) + 64 * line);
    };
    for (size_t j = 0; j < AHEAD; ++j)
        lookAhead(j);
    for (size_t i = 0; i < n; ++i) {
        const CircleQuery& q = queries[i];
        if (!small[i % AHEAD])
            return i;
        const size_t cell = cells[i % AHEAD];
        lookAhead(i + AHEAD);
        int kept = FindIn(blocks + starts[cell], blocks + starts[cell + 1], q.box, q.center, q.radius, filter,
                          scratch);
        if (q.self) [[unlikely]]
            kept = static_cast<int>(std::remove(scratch, scratch + kept, q.self) - scratch);
        // The hits, then nulls. Copied whole, so that how many there are is not branched on.
        Collider2D** own = slots.data() + i * perQuery;
        const size_t count = std::min(static_cast<size_t>(kept), perQuery);
        std::fill_n(scratch + kept, LANES, nullptr);
        if (perQuery <= static_cast<size_t>(LANES) && i * perQuery + LANES <= slots.size()) {
            // Eight slots at once, within the run's: what spills into the next queries' slots is
            // written over by their own answers (here, or by the caller's where this stops).
            Collider2D* block[LANES];
            std::memcpy(block, scratch, sizeof block);
            std::memcpy(own, block, sizeof block);
        } else if (perQuery <= static_cast<size_t>(LANES)) {
            for (size_t k = 0; k < perQuery; ++k)
                own[k] = scratch[k];
        } else {
            std::copy(scratch, scratch + count, own);
            std::fill(own + count, own + perQuery, nullptr);
        }
        counts[i] = static_cast<int>(count);
        total += static_cast<int>(count);
    }
    return n;
}

Status CellBlocks::Validate(const UniformGrid& grid, std::span<const ProxyTarget> targets,
                            std::span<const Bounds> boxes) const {
    const size_t cells = static_cast<size_t>(grid.CellCount());
    if (_cellStart.size() != cells + 1 || _targets.data() != targets.data() || _targets.size() != targets.size())
        return Problem("the cell blocks were built for another grid");
    for (size_t c = 0; c < cells; ++c) {
        const int first = grid.CellBegin(c);
        const int count = grid.CellEnd(c) - first;
        if (_cellStart[c + 1] - _cellStart[c] != (count + LANES - 1) / LANES)
            return Problem("a cell has the wrong number of blocks", {}, "cell " + std::to_string(c));
        for (int k = 0; k < count; ++k) {
            const Block& b = _blocks[static_cast<size_t>(_cellStart[c] + k / LANES)];
            const int l = k % LANES;
            const int id = grid.ItemId(first + k);
            const ProxyTarget& t = targets[static_cast<size_t>(id)];
            const Bounds& box = boxes[static_cast<size_t>(id)];
            const bool shaped = ((b.shaped >> l) & 1u) != 0;
            if (b.target[l] != id || b.member[l] != t.member || (((b.triggers >> l) & 1u) != 0) != t.trigger ||
                shaped == t.body.rounded || !(b.minX[l] == box.Min.x && b.maxY[l] == box.Max.y) ||
                (t.body.rounded && !(b.cx[l] == t.body.center.x && b.radius[l] == t.body.radius)))
                return Problem("a lane differs from its target", {}, "cell " + std::to_string(c) + ", item " + std::to_string(k));
        }
    }
    return {};
}

} // namespace engine::detail
