#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/detail/CellBlocks.h"
#include "engine/physics/detail/ColliderSet.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/detail/UniformGrid.h"

namespace engine::detail {

// One broad phase over every layer a query mask searches, so a query walks one grid whatever
// its mask, and tests each candidate from a copy of what the sets hold about it. Members are
// numbered in ref order (ref: layer << 24 | index in that layer's set), so ascending numbers
// are in layer, then insertion, order. Rebuilt when a searched set's snapshot changed, once the
// mask has been asked often enough since for the build to pay (tuning::MASK_SCAN_QUERIES);
// until then the caller searches the layers one by one.
class MaskIndex {
public:
    using LayerSets = std::array<ColliderSet, PhysicsLayers::COUNT>;
    static constexpr int INDEX_SHIFT = 24;
    static constexpr uint32_t INDEX_MASK = (1u << INDEX_SHIFT) - 1;

    static uint32_t Ref(int layer, int index) {
        return (static_cast<uint32_t>(layer) << INDEX_SHIFT) | static_cast<uint32_t>(index);
    }
    static int LayerOf(uint32_t ref) { return static_cast<int>(ref >> INDEX_SHIFT); }
    static int IndexOf(uint32_t ref) { return static_cast<int>(ref & INDEX_MASK); }

    uint32_t Mask() const { return _mask; }
    uint64_t LastUse() const { return _lastUse; }
    // Takes this entry for another mask.
    void Reset(uint32_t mask);
    // Counts `queries` about to be made at `use`; true when the grid is ready for them.
    // `generation` is the world's snapshot version: while it stands still, nothing can have
    // changed.
    bool Prepare(const LayerSets& sets, uint64_t generation, uint64_t use, int queries = 1) {
        _lastUse = use;
        if (generation == _generation && _built)
            return true; // the usual case, kept inline
        return PrepareChanged(sets, generation, queries);
    }
    // Hits() has this many nulls after the hits, so a caller may copy that many whatever the
    // count.
    static constexpr size_t MIN_HIT_ROOM = 8;

    // The members that `shape` overlaps, `self` excluded, as the filter lets through: returns
    // how many, and puts them in Hits() in ref order. `self` may be null when it cannot be a
    // member, which saves looking for it.
    int Find(const ColliderShape& shape, const Collider2D* self, const ContactFilter2D& filter);
    // Find for a shape that is not a circle, given its bounds: the shape itself is read only when
    // a target is near, as most batched queries meet nothing and their shapes are out of cache.
    int FindShape(const Bounds& box, const ColliderShape& shape, const Collider2D* self,
                  const ContactFilter2D& filter) {
        return Collect(box, self, filter, [&shape](const ProxyBody& body) { return body.Overlaps(shape); });
    }
    // Find for a circle, held as its centre, radius and bounds; inline for the batched queries.
    int FindCircle(const Bounds& box, Vector2 center, float radius, const Collider2D* self,
                   const ContactFilter2D& filter) {
        int kept;
        if (FindCircleInCell(box, center, radius, self, filter, _hits.data(), kept))
            return kept;
        return Collect(box, self, filter,
                       [center, radius](const ProxyBody& body) { return body.MeetsCircle(center, radius); });
    }
    // CellBlocks::FindInCells over this index's grid.
    size_t FindInCells(std::span<const CircleQuery> queries, const ContactFilter2D& filter,
                       std::span<Collider2D*> slots, size_t perQuery, int* counts, int& total) {
        return _blocks.FindInCells(_grid, queries, filter, slots, perQuery, counts, total, _hits.data());
    }
    // FindCircle for a circle small enough to read one cell of the grid, into `hits` (room for
    // every target and MIN_HIT_ROOM more: the hits, then nulls); false, having done nothing, for
    // a larger one.
    bool FindCircleInCell(const Bounds& box, Vector2 center, float radius, const Collider2D* self,
                          const ContactFilter2D& filter, Collider2D** hits, int& kept) const {
        size_t cell;
        if (!_grid.SmallQueryCell(box, cell))
            return false;
        kept = _blocks.Find(cell, box, center, radius, filter, hits);
        if (self) [[unlikely]]
            kept = static_cast<int>(std::remove(hits, hits + kept, self) - hits);
        std::fill_n(hits + kept, MIN_HIT_ROOM, nullptr);
        return true;
    }
    Collider2D* const* Hits() const { return _hits.data(); }

    // Whether it is built and current: its snapshot version is `generation`.
    bool IsCurrent(uint64_t generation) const { return _built && generation == _generation; }
    // For a current index: its copies against the sets, and its grid and cell blocks against
    // its copies. The first mismatch, named.
    Status Validate(const LayerSets& sets) const;

private:
    static uint64_t Stamp(const LayerSets& sets, uint32_t mask);
    bool PrepareChanged(const LayerSets& sets, uint64_t generation, int queries);
    void Build(const LayerSets& sets);
    // The candidates in the grid that `touches` and the filter accept, in ref order, into Hits().
    // The outcomes are unpredictable, so they are added up rather than branched on.
    template <class Touches>
    int Collect(const Bounds& box, const Collider2D* self, const ContactFilter2D& filter, Touches touches) {
        int* const ids = _ids.data();
        Collider2D** const hits = _hits.data();
        bool ordered;
        const int found = _grid.Query(box, _ids, ordered);
        const bool skipTriggers = !filter.UseTriggers;
        int kept = 0;
        for (int k = 0; k < found; ++k) {
            const int id = ids[k];
            const ProxyTarget& t = _targets[static_cast<size_t>(id)];
            bool keep = touches(t.body);
            keep &= t.member != self;
            keep &= !(skipTriggers & t.trigger);
            keep &= filter.AcceptsDepth(t.body.depth);
            ids[kept] = id;
            hits[kept] = t.member;
            kept += keep;
        }
        if (!ordered)
            Order(kept);
        std::fill_n(hits + kept, MIN_HIT_ROOM, nullptr);
        return kept;
    }
    // Sorts the first `kept` ids and writes their hits again.
    void Order(int kept);

    uint32_t _mask = 0;
    uint64_t _stamp = 0;
    uint64_t _generation = ~0ull;
    uint64_t _lastUse = 0;
    int _queries = 0;
    bool _built = false;
    std::vector<Bounds> _boxes;
    std::vector<ProxyTarget> _targets; // in ref order
    std::vector<int> _ids;
    std::vector<Collider2D*> _hits;
    UniformGrid _grid;
    CellBlocks _blocks; // the grid's cells again, for circles
};

} // namespace engine::detail
