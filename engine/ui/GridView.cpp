/*
 * Reads the base view's fields, then passes constraintCount to SetPerLine, keeping the current
 * count when absent.
 */
#include "engine/ui/GridView.h"

#include "engine/core/FieldReader.h"

namespace engine {

void GridView::ReadFields(const FieldReader& fields) {
    VirtualizedView::ReadFields(fields);
    int n = PerLine();
    if (fields.Read("constraintCount", n))
        SetPerLine(n);
}

} // namespace engine
