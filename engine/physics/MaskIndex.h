#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/ColliderSet.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/UniformGrid.h"

namespace engine {

// One broad phase over every layer a query mask searches, so a query walks one grid whatever
// its mask, and tests each candidate from a copy of what the sets hold about it. Members are
// numbered in ref order (ref: layer << 24 | index in that layer's set), so ascending numbers
// are in layer, then filing, order. Rebuilt when a searched set's snapshot changed, once the
// mask has been asked often enough since for the build to pay; until then the caller scans.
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
    // Counts a query at `use`; true when the grid is ready for it. `generation` is the world's
    // count of filings: while it stands still, nothing can have changed.
    bool Prepare(const LayerSets& sets, uint64_t generation, uint64_t use) {
        _lastUse = use;
        if (generation == _generation && _built)
            return true; // the usual case, kept inline
        return PrepareChanged(sets, generation);
    }
    // Hits() has this many nulls after the hits, so a caller may copy that many whatever the
    // count.
    static constexpr size_t MIN_HIT_ROOM = 8;

    // The members that `shape` overlaps, `self` excluded, as the filter lets through: returns
    // how many, and puts them in Hits() in ref order.
    int Find(const ColliderShape& shape, const Collider2D* self, const ContactFilter2D& filter);
    Collider2D* const* Hits() const { return _hits.data(); }

private:
    // For this few queries after a change, scanning the layers is cheaper than a build.
    static constexpr int SCAN_QUERIES = 8;
    static uint64_t Stamp(const LayerSets& sets, uint32_t mask);
    bool PrepareChanged(const LayerSets& sets, uint64_t generation);
    void Build(const LayerSets& sets);

    uint32_t _mask = 0;
    uint64_t _stamp = 0;
    uint64_t _generation = ~0ull;
    uint64_t _lastUse = 0;
    int _queries = 0;
    bool _built = false;
    // A member as of the build, so testing a candidate reads one place.
    struct Target {
        FiledBody body;
        Collider2D* member;
        bool trigger;
    };
    std::vector<Bounds> _boxes;
    std::vector<Target> _targets; // in ref order
    std::vector<int> _ids;
    std::vector<Collider2D*> _hits;
    UniformGrid _grid;
};

} // namespace engine
