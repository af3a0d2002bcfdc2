#pragma once
#include "engine/ui/VirtualizedView.h"

namespace engine {

// A virtualised grid: constraintCount cells per line (columns when vertical, rows when
// horizontal); see VirtualizedView.
//
// Template fields: VirtualizedView's, constraintCount (int, default 4).
class GridView : public VirtualizedView {
public:
    static constexpr const char* TYPE = "GridView";
    GridView() : VirtualizedView(4) {}

    int ConstraintCount() const { return PerLine(); }
    void SetConstraintCount(int n) { SetPerLine(n); }

    void ReadFields(const FieldReader& fields) override;
};

} // namespace engine
