#pragma once
#include "engine/render/Affine2.h"
#include "engine/render/RectF.h"

namespace engine {

class Graphic;
class RectTransform;

// One graphic of a canvas as the last layout left it: where it is, how it is clipped and
// whether ray-casts see it. Canvases keep these in draw order (parents before children).
struct UIDrawEntry {
    Graphic* graphic = nullptr;
    RectTransform* rectTransform = nullptr;
    Affine2 toCanvas;  // local to canvas space (reference units, y up)
    RectF local;       // the rect in local space
    RectF bounds;      // the rect's bounding box in canvas space
    RectF clip;        // canvas space; meaningful when clipped
    float alpha = 1;   // canvas groups
    bool clipped = false;
    bool visible = true;  // a mask may hide its own graphic and still catch pointers
    bool raycast = false; // raycastTarget and every canvas group above lets ray-casts through
};

} // namespace engine
