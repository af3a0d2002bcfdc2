#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/detail/BoxLanes.h"
#include "engine/physics/detail/BroadPhase.h"
#include "engine/physics/detail/PhysicsTuning.h"

namespace engine::detail {

// A uniform grid over the union of the boxes, with cells about the mean box size, laid out as
// one array sorted by cell. Each box is inserted in every cell it covers when grown by a margin (a
// quarter cell, tuning::GRID_MARGIN), so a query no wider than twice the margin, as most are, reads only the cell
// of its centre, where every box it can meet is inserted once. A wider query walks every cell it
// covers and reports a box only from the first cell that the box's and its ranges share.
// Storage is sized with headroom and then reused, so a moving set does not reallocate it at
// every new high.
class UniformGrid : public BroadPhase {
public:
    static constexpr int MAX_CELLS_PER_AXIS = tuning::GRID_MAX_CELLS_PER_AXIS;

    void Build(std::span<const Bounds> boxes) override;
    int Query(const Bounds& box, std::span<int> out) const override;

    // As Query, also telling whether the ids came out ascending: they do for a query about as
    // small as twice the margin, which reads one cell. That case, most queries', is inline.
    int Query(const Bounds& box, std::span<int> out, bool& ascending) const {
        size_t c;
        if (!SmallQueryCell(box, c))
            return QueryCells(box, out, ascending);
        ascending = true;
        // Without branches: the tests are unpredictable, and a miss costs more than them. One id
        // more than the count may be written.
        const BoxLanes::Lanes probe = BoxLanes::Probe(box);
        int* at = out.data();
        const Item* end = _items.data() + _cellStart[c + 1];
        for (const Item* it = _items.data() + _cellStart[c]; it != end; ++it) {
            *at = it->id;
            at += BoxLanes::Meets(it->Key(), probe);
        }
        return static_cast<int>(at - out.data());
    }

    // The one cell to read for a query this small, if it is: then every box that may meet the
    // query is inserted in that cell, once. False for an empty grid.
    // A box meeting the query has min <= query max and max >= query min, so, rounding being
    // monotonic, its grown range starts at or before the cell of (query max - margin) and ends
    // at or after the cell of (query min + margin). When the first of these is not past the
    // second, the second is in every such box's range: one cell holds them all. The four cell
    // indices are found at once, with the very arithmetic the build used lane by lane (RangeOf),
    // so it holds at any coordinates.
    bool SmallQueryCell(const Bounds& box, size_t& cell) const {
        using Lanes = BoxLanes::Lanes;
        using Ints = BoxLanes::Ints;
        if (_cellsX == 0)
            return false;
        const Lanes grown = Lanes{box.Max.x, box.Max.y, box.Min.x, box.Min.y} + _shrink;
        const Lanes f = (grown - _originLanes) * _inverseCell;
        const Lanes zero{};
        Lanes clamped = f >= zero ? f : zero; // a NaN lands in cell 0, as in RangeOf
        clamped = clamped < _lastLanes ? clamped : _lastLanes;
        const Ints i = __builtin_convertvector(clamped, Ints);
        cell = static_cast<size_t>(i[3] * _cellsX + i[2]);
        return i[0] <= i[2] && i[1] <= i[3];
    }
    int CellCount() const { return _cellsX * _cellsY; }
    // The ids inserted in a cell, ascending: those of items CellBegin(c) to CellEnd(c).
    int CellBegin(size_t cell) const { return _cellStart[cell]; }
    int CellEnd(size_t cell) const { return _cellStart[cell + 1]; }
    int ItemId(int item) const { return _items[static_cast<size_t>(item)].id; }

private:
    // A box inserted in a cell, stored there so a query reads the cells front to back; with the
    // first cell it is inserted in, for reporting it once. Packed to 24 bytes: the key is loaded
    // unaligned.
    struct Item {
        float key[4]; // BoxLanes::Key of the box
        int id;
        int16_t x0, y0;
        BoxLanes::Lanes Key() const {
            BoxLanes::Lanes lanes;
            std::memcpy(&lanes, key, sizeof lanes);
            return lanes;
        }
    };
    static_assert(sizeof(Item) == 24, "a grid item is packed to 24 bytes");
    struct CellRange {
        int16_t x0, y0, x1, y1;
    };
    CellRange RangeOf(const Bounds& b) const;
    int QueryCells(const Bounds& box, std::span<int> out, bool& ascending) const;

    std::vector<CellRange> _ranges; // per box, during a build
    std::vector<int> _cellStart;    // per cell, offset into _items; one extra at the end
    std::vector<Item> _items;
    // For the one-cell test: (-margin, -margin, margin, margin), the origin and the last cell
    // index on each axis, twice over.
    BoxLanes::Lanes _shrink{};
    BoxLanes::Lanes _originLanes{};
    BoxLanes::Lanes _lastLanes{};
    Vector2 _origin;
    float _inverseCell = 1;
    float _margin = 0;
    float _lastX = 0, _lastY = 0; // the last cell index on each axis
    int _cellsX = 0;
    int _cellsY = 0;
};

} // namespace engine::detail
