#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class EnumGridConstraint { Undefined = 0, Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, row by row from the top-left; as many columns as fit
// (Flexible) or a fixed number of columns or rows.
//
// Template fields: LayoutGroup's, cellSize ([w, h]), spacing ([x, y]), constraint ("flexible" |
// "fixedColumnCount" | "fixedRowCount"), constraintCount (int).
class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr const char* TYPE = "GridLayoutGroup";

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 s) { _cellSize = s; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 s) { _spacing = s; }
    EnumGridConstraint Constraint() const { return _constraint; }
    void SetConstraint(EnumGridConstraint c, int count) {
        _constraint = c;
        _count = count < 1 ? 1 : count;
    }

    void ReadFields(const FieldReader& fields) override;

protected:
    void Place(const RectF& inner, std::vector<Child>& children) override;
    Vector2 Need(std::vector<Child>& children) override;

private:
    int Columns(float width, int count) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    EnumGridConstraint _constraint = EnumGridConstraint::Flexible;
    int _count = 2;
    float _lastWidth = 0;
};

} // namespace engine
