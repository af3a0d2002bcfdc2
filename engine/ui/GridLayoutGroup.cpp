/*
 * Places equal cells row by row as one block, which is aligned as a whole inside the inner rect.
 * Place and Need both ask Columns for the column count and derive the rows from it. They share
 * _lastWidth: Place records the width it was given, and Need, which gets no width, works from that
 * record.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FieldReader.h"

namespace engine {

int GridLayoutGroup::Columns(float width, int count) const {
    if (_constraint == EnumGridConstraint::FixedColumnCount)
        return _count;
    // Division rounded up: 7 children in 3 rows give (7 + 3 - 1) / 3 = 3 columns.
    if (_constraint == EnumGridConstraint::FixedRowCount)
        return std::max(1, (count + _count - 1) / _count);
    // The last cell needs no gap after it, hence the extra spacing: cells of 100 with spacing 10
    // in width 320 give 330 / 110 = 3 columns.
    float step = _cellSize.x + _spacing.x;
    return step > 0 ? std::max(1, static_cast<int>(std::floor((width + _spacing.x + 0.001f) / step))) : 1;
}

Vector2 GridLayoutGroup::Need(std::vector<Child>& children) {
    int n = static_cast<int>(children.size());
    // Needs at least one child, since cols divides below. Until Place has run the width is 0, so a
    // flexible grid reports a single column.
    int cols = std::min(n, Columns(_lastWidth, n));
    int rows = (n + cols - 1) / cols;
    return {cols * _cellSize.x + (cols - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y};
}

void GridLayoutGroup::Place(const RectF& inner, std::vector<Child>& children) {
    _lastWidth = inner.w;
    int n = static_cast<int>(children.size());
    int cols = std::min(n, Columns(inner.w, n));
    int rows = (n + cols - 1) / cols;
    Vector2 block{cols * _cellSize.x + (cols - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y};
    Vector2 align = AlignFraction();
    float x0 = inner.x + (inner.w - block.x) * align.x, y0 = inner.y + (inner.h - block.y) * align.y;
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Put(*children[static_cast<size_t>(i)].rt, x0 + col * (_cellSize.x + _spacing.x),
            y0 + row * (_cellSize.y + _spacing.y), _cellSize);
    }
}

void GridLayoutGroup::ReadFields(const FieldReader& fields) {
    LayoutGroup::ReadFields(fields);
    fields.Read("cellSize", _cellSize);
    fields.Read("spacing", _spacing);
    std::string c;
    if (fields.Read("constraint", c)) {
        if (c == "flexible")
            _constraint = EnumGridConstraint::Flexible;
        else if (c == "fixedColumnCount")
            _constraint = EnumGridConstraint::FixedColumnCount;
        else if (c == "fixedRowCount")
            _constraint = EnumGridConstraint::FixedRowCount;
        else
            fields.Fail("constraint", "expected \"flexible\", \"fixedColumnCount\" or \"fixedRowCount\"");
    }
    // Kept at 1 or more because Columns divides by it.
    int count = _count;
    if (fields.Read("constraintCount", count))
        _count = std::max(1, count);
}

} // namespace engine
