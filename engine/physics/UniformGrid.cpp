/*
 * Files boxes in a uniform grid so that a query tests only those in the cells it covers. Build
 * sizes the cells, counts the entries per cell, turns the counts into offsets and fills one flat
 * item array. Build and Query both find cells through the same clamped mapping, so boxes and
 * queries that reach past the grid meet in its edge cells.
 */
#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Finite(const Bounds& b) {
    return std::isfinite(b.Min.x) && std::isfinite(b.Min.y) && std::isfinite(b.Max.x) &&
           std::isfinite(b.Max.y);
}

// NaN-safe floor into [0, cells - 1].
int CellIndex(float f, int cells) {
    // Written as a negation so that NaN also lands in cell 0. Both limits are applied before the
    // cast, since converting an out-of-range float to int is undefined.
    if (!(f >= 0.0f))
        return 0;
    if (f >= static_cast<float>(cells - 1))
        return cells - 1;
    return static_cast<int>(f);
}

} // namespace

void UniformGrid::Build(std::span<const Bounds> boxes) {
    // Copied, so the span need not outlive the call. An empty set leaves zero cells, which Query
    // takes as nothing to search.
    _boxes.assign(boxes.begin(), boxes.end());
    const int n = static_cast<int>(_boxes.size());
    _cellsX = _cellsY = 0;
    _items.clear();
    _cellStart.clear();
    if (n == 0)
        return;

    Bounds all{};
    bool any = false;
    double sizeSum = 0;
    for (const Bounds& b : _boxes) {
        // A NaN or infinite edge would spoil the origin and cell size for all boxes. Such a box is
        // left out of the sizing only; it is still filed below, through the clamp.
        if (!Finite(b))
            continue;
        if (!any) {
            all = b;
            any = true;
        } else {
            all.Encapsulate(b);
        }
        const Vector2 s = b.Size();
        sizeSum += std::max(s.x, s.y);
    }
    if (!any)
        all = {{0, 0}, {1, 1}};

    const Vector2 extent = all.Size();
    // The lower limit keeps the cell size above zero when the boxes are points.
    float cell = std::max(static_cast<float>(sizeSum / n), 1e-3f);
    // Few, large cells for small sets; the count is bounded by the number of boxes.
    const double maxCells = std::max(64.0, 4.0 * n);
    for (;;) {
        // Where the axis limit cuts the count, positions past the last cell are clamped into it,
        // so nothing is lost.
        const double cx =
            std::min<double>(std::ceil(extent.x / cell), static_cast<double>(MAX_CELLS_PER_AXIS));
        const double cy =
            std::min<double>(std::ceil(extent.y / cell), static_cast<double>(MAX_CELLS_PER_AXIS));
        _cellsX = std::max(1, static_cast<int>(cx));
        _cellsY = std::max(1, static_cast<int>(cy));
        const double total = static_cast<double>(_cellsX) * _cellsY;
        if (total <= maxCells)
            break;
        // The extra 1% makes up for rounding the counts up. With 10 boxes, an extent of 16 by 16
        // and cell 1, 256 cells exceed 64; cell becomes 2.02 and 8 by 8 fits.
        cell *= static_cast<float>(std::sqrt(total / maxCells)) * 1.01f;
    }
    _origin = all.Min;
    _inverseCell = 1.0f / cell;

    const int cells = _cellsX * _cellsY;
    _cellStart.assign(static_cast<size_t>(cells) + 1, 0);
    for (const Bounds& b : _boxes) {
        const CellRange r = RangeOf(b);
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                ++_cellStart[static_cast<size_t>(y * _cellsX + x)];
    }
    // Each entry becomes the end of its cell, which the fill then lowers to its start: counts 2,
    // 0, 3 become 2, 2, 5 and end as 0, 2, 2, with the extra last entry staying at 5.
    for (int c = 1; c <= cells; ++c)
        _cellStart[static_cast<size_t>(c)] += _cellStart[static_cast<size_t>(c - 1)];
    _items.resize(static_cast<size_t>(_cellStart[static_cast<size_t>(cells)]));
    // Filled backwards so each cell ends up in ascending id order and its start in place.
    for (int i = n - 1; i >= 0; --i) {
        // Has to give the same range as in the counting pass, or items would run into a
        // neighbouring cell.
        const CellRange r = RangeOf(_boxes[static_cast<size_t>(i)]);
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                _items[static_cast<size_t>(--_cellStart[static_cast<size_t>(y * _cellsX + x)])] = {
                    _boxes[static_cast<size_t>(i)], i};
    }
}

int UniformGrid::CellX(float x) const {
    return CellIndex((x - _origin.x) * _inverseCell, _cellsX);
}

int UniformGrid::CellY(float y) const {
    return CellIndex((y - _origin.y) * _inverseCell, _cellsY);
}

UniformGrid::CellRange UniformGrid::RangeOf(const Bounds& b) const {
    return {CellX(b.Min.x), CellY(b.Min.y), CellX(b.Max.x), CellY(b.Max.y)};
}

// Appends to `out` without clearing it.
void UniformGrid::Query(const Bounds& box, std::vector<int>& out) const {
    if (_cellsX == 0)
        return;
    const CellRange r = RangeOf(box);
    // A box is filed at most once per cell, so a query of one cell needs no check for duplicates.
    const bool single = r.x0 == r.x1 && r.y0 == r.y1;
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            const size_t c = static_cast<size_t>(y * _cellsX + x);
            const Item* it = _items.data() + _cellStart[c];
            const Item* end = _items.data() + _cellStart[c + 1];
            for (; it != end; ++it) {
                if (!it->box.Intersects(box))
                    continue;
                // Both boxes span this cell; report from the first cell they share.
                if (single || (CellX(std::max(box.Min.x, it->box.Min.x)) == x &&
                               CellY(std::max(box.Min.y, it->box.Min.y)) == y))
                    out.push_back(it->id);
            }
        }
    }
}

} // namespace engine
