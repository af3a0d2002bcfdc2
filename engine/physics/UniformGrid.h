#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/BroadPhase.h"

namespace engine {

// A uniform grid over the union of the boxes, with cells about the mean box size, laid out as
// one array sorted by cell. A box in several cells is reported from one of them only: the cell
// holding the lower corner of its intersection with the query. Storage grows to the largest set
// seen and is then reused.
class UniformGrid : public BroadPhase {
public:
    static constexpr int MAX_CELLS_PER_AXIS = 512;

    void Build(std::span<const Bounds> boxes) override;
    void Query(const Bounds& box, std::vector<int>& out) const override;

    int CellsX() const { return _cellsX; }
    int CellsY() const { return _cellsY; }

private:
    struct CellRange {
        int x0, y0, x1, y1;
    };
    // A box filed in a cell, stored there so a query reads the cells front to back.
    struct Item {
        Bounds box;
        int id;
    };
    CellRange RangeOf(const Bounds& b) const;
    int CellX(float x) const;
    int CellY(float y) const;

    std::vector<Bounds> _boxes;
    std::vector<int> _cellStart; // per cell, offset into _items; one extra at the end
    std::vector<Item> _items;
    Vector2 _origin;
    float _inverseCell = 1;
    int _cellsX = 0;
    int _cellsY = 0;
};

} // namespace engine
