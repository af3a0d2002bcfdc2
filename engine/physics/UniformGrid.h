#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/BoxLanes.h"
#include "engine/physics/BroadPhase.h"

namespace engine {

// A uniform grid over the union of the boxes, with cells about the mean box size, laid out as
// one array sorted by cell. Each box is filed in every cell it covers when grown by a margin (a
// quarter cell), so a query no wider than twice the margin, as most are, reads only the cell
// of its centre, where every box it can meet is filed once. A wider query walks every cell it
// covers and reports a box only from the first cell that the box's and its ranges share.
// Storage is sized with headroom and then reused, so a moving set does not reallocate it at
// every new high.
class UniformGrid : public BroadPhase {
public:
    static constexpr int MAX_CELLS_PER_AXIS = 512;

    void Build(std::span<const Bounds> boxes) override;
    int Query(const Bounds& box, std::span<int> out) const override;

    // As Query, also telling whether the ids came out ascending: they do for a query about as
    // small as twice the margin, which reads one cell.
    int Query(const Bounds& box, std::span<int> out, bool& ascending) const;

private:
    // A box filed in a cell, stored there so a query reads the cells front to back; with the
    // first cell it is filed in, for reporting it once. Packed to 24 bytes: the key is loaded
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
    struct CellRange {
        int16_t x0, y0, x1, y1;
    };
    CellRange RangeOf(const Bounds& b) const;
    bool SmallQueryCell(const Bounds& box, size_t& cell) const;

    std::vector<CellRange> _ranges; // per box, during a build
    std::vector<int> _cellStart;    // per cell, offset into _items; one extra at the end
    std::vector<Item> _items;
    Vector2 _origin;
    float _inverseCell = 1;
    float _margin = 0;
    float _lastX = 0, _lastY = 0; // the last cell index on each axis
    int _cellsX = 0;
    int _cellsY = 0;
};

} // namespace engine
