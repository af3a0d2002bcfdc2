#include "engine/physics/detail/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

bool Finite(const Bounds& b) {
    return std::isfinite(b.Min.x) && std::isfinite(b.Min.y) && std::isfinite(b.Max.x) &&
           std::isfinite(b.Max.y);
}

// NaN-safe floor into [0, last]: a NaN fails the first compare and lands in cell 0.
inline int CellIndex(float f, float last) {
    return static_cast<int>(f >= 0.0f ? std::min(f, last) : 0.0f);
}

// Grows to twice what is asked, so storage that follows a moving set settles quickly.
template <class T> void Reserve(std::vector<T>& v, size_t size) {
    if (v.capacity() < size)
        v.reserve(2 * size);
}

} // namespace

inline UniformGrid::CellRange UniformGrid::RangeOf(const Bounds& b) const {
    auto cx = [this](float x) { return static_cast<int16_t>(CellIndex((x - _origin.x) * _inverseCell, _lastX)); };
    auto cy = [this](float y) { return static_cast<int16_t>(CellIndex((y - _origin.y) * _inverseCell, _lastY)); };
    return {cx(b.Min.x), cy(b.Min.y), cx(b.Max.x), cy(b.Max.y)};
}

void UniformGrid::Build(std::span<const Bounds> boxes) {
    const int n = static_cast<int>(boxes.size());
    _cellsX = _cellsY = 0;
    _items.clear();
    _cellStart.clear();
    _ranges.clear();
    if (n == 0)
        return;

    Bounds all{};
    bool any = false;
    double sizeSum = 0;
    for (const Bounds& b : boxes) {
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

    float cell = std::max(static_cast<float>(sizeSum / n), tuning::GRID_MIN_CELL);
    // Few, large cells for small sets; the count is bounded by the number of boxes.
    const double maxCells = std::max(tuning::GRID_MIN_CELLS, tuning::GRID_CELLS_PER_BOX * n);
    for (;;) {
        // The boxes grown by the margin on each side.
        const Vector2 extent = all.Size() + Vector2{2 * tuning::GRID_MARGIN * cell, 2 * tuning::GRID_MARGIN * cell};
        const double cx =
            std::min<double>(std::ceil(extent.x / cell), static_cast<double>(MAX_CELLS_PER_AXIS));
        const double cy =
            std::min<double>(std::ceil(extent.y / cell), static_cast<double>(MAX_CELLS_PER_AXIS));
        _cellsX = std::max(1, static_cast<int>(cx));
        _cellsY = std::max(1, static_cast<int>(cy));
        const double total = static_cast<double>(_cellsX) * _cellsY;
        if (total <= maxCells)
            break;
        cell *= static_cast<float>(std::sqrt(total / maxCells)) * 1.01f;
    }
    _margin = tuning::GRID_MARGIN * cell;
    _origin = all.Min - Vector2{_margin, _margin};
    _inverseCell = 1.0f / cell;
    _lastX = static_cast<float>(_cellsX - 1);
    _lastY = static_cast<float>(_cellsY - 1);
    _shrink = BoxLanes::Lanes{-_margin, -_margin, _margin, _margin};
    _originLanes = BoxLanes::Lanes{_origin.x, _origin.y, _origin.x, _origin.y};
    _lastLanes = BoxLanes::Lanes{_lastX, _lastY, _lastX, _lastY};

    const int cells = _cellsX * _cellsY;
    Reserve(_cellStart, static_cast<size_t>(cells) + 1);
    Reserve(_ranges, static_cast<size_t>(n));
    _cellStart.assign(static_cast<size_t>(cells) + 1, 0);
    const Vector2 grow{_margin, _margin};
    for (const Bounds& b : boxes) {
        const CellRange r = RangeOf({b.Min - grow, b.Max + grow});
        _ranges.push_back(r);
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                ++_cellStart[static_cast<size_t>(y * _cellsX + x)];
    }
    for (int c = 1; c <= cells; ++c)
        _cellStart[static_cast<size_t>(c)] += _cellStart[static_cast<size_t>(c - 1)];
    const size_t total = static_cast<size_t>(_cellStart[static_cast<size_t>(cells)]);
    Reserve(_items, total);
    _items.resize(total);
    // Filled backwards so each cell ends up in ascending id order and its start in place.
    for (int i = n - 1; i >= 0; --i) {
        const CellRange r = _ranges[static_cast<size_t>(i)];
        Item item{{}, i, r.x0, r.y0};
        const BoxLanes::Lanes key = BoxLanes::Key(boxes[static_cast<size_t>(i)]);
        std::memcpy(item.key, &key, sizeof item.key);
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                _items[static_cast<size_t>(--_cellStart[static_cast<size_t>(y * _cellsX + x)])] = item;
    }
}

int UniformGrid::Query(const Bounds& box, std::span<int> out) const {
    bool ascending;
    return Query(box, out, ascending);
}

int UniformGrid::QueryCells(const Bounds& box, std::span<int> out, bool& ascending) const {
    ascending = _cellsX == 0;
    if (_cellsX == 0)
        return 0;
    int* at = out.data();
    const BoxLanes::Lanes probe = BoxLanes::Probe(box);
    auto meets = [probe](const Item& it) { return BoxLanes::Meets(it.Key(), probe); };
    // A box is inserted in every cell it is met in; it is reported from the first one of the
    // query's: in the query's first column (row) any, else only one whose own first column
    // (row) this is. A box inserted here starts at or before this cell, so "at or after" means
    // "here".
    constexpr int ANY = INT16_MIN;
    const CellRange r = RangeOf(box);
    for (int y = r.y0; y <= r.y1; ++y) {
        const int fromY = y == r.y0 ? ANY : y;
        for (int x = r.x0; x <= r.x1; ++x) {
            const int fromX = x == r.x0 ? ANY : x;
            const size_t c = static_cast<size_t>(y * _cellsX + x);
            const Item* end = _items.data() + _cellStart[c + 1];
            for (const Item* it = _items.data() + _cellStart[c]; it != end; ++it) {
                *at = it->id;
                at += meets(*it) & (it->x0 >= fromX) & (it->y0 >= fromY);
            }
        }
    }
    return static_cast<int>(at - out.data());
}

} // namespace engine::detail
