/*
 * Reads the flag for drawing the graphic; clipping comes from RectMask2D.
 */
#include "engine/ui/Mask.h"

#include "engine/core/FieldReader.h"

namespace engine {

void Mask::ReadFields(const FieldReader& fields) {
    fields.Read("showMaskGraphic", _showMaskGraphic);
}

} // namespace engine
