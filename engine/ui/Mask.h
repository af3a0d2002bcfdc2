#pragma once
#include "engine/ui/RectMask2D.h"

namespace engine {

// A mask shaped by its object's graphic, clipped as a rectangle (the renderer has no stencil):
// children show only inside the rect; the graphic itself is drawn unless showMaskGraphic is off.
//
// Template fields: showMaskGraphic (bool, default true).
class Mask : public RectMask2D {
public:
    static constexpr const char* TYPE = "Mask";

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    void ReadFields(const FieldReader& fields) override;

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
