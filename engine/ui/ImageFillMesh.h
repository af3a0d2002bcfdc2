#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/RectF.h"

namespace engine {

enum class EnumFillMethod { Undefined = 0, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
// Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1,
// Top 2, Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.
struct UIVertex {
    Vector2 position;
    Vector2 uv;
};

// The part of a rect that a filled image shows, as triangles (three vertices each). Radial
// fills sweep around the centre (360), the middle of the origin edge (180) or the origin
// corner (90), with angles measured in the rect's normalised space, so a quarter of a
// 360 fill reaches a corner of any rect.
class ImageFillMesh {
public:
    // rect in local units (y up); uv is the texture region, top-left (x, y) and size (w, h).
    static void Build(const RectF& rect, const RectF& uv, EnumFillMethod method, int origin, float amount,
                      bool clockwise, std::vector<UIVertex>& out);
};

} // namespace engine
