#pragma once
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/RectF.h"

namespace engine {

class Canvas;
class RectTransform;
class SceneObject;

// Lays out every live canvas: rects against their parents (layout groups and fitters first),
// canvas-space matrices, canvas-group values and mask clips, and each canvas's draw list.
// Walks the whole tree each time (a few microseconds per hundred elements) and writes to a
// Transform only what changed, so a steady screen allocates nothing and dirties nothing.
class UILayout {
public:
    static void Run();
    // Canvases that draw, lowest sorting order first (root canvases and overriding ones).
    static const std::vector<Canvas*>& DrawOrder();
    // Local transform (position, rotation, scale) of an object as a 2D map.
    static Affine2 LocalMatrix(const SceneObject& object);
    static RectF Bounds(const Affine2& m, const RectF& r);

private:
    struct Frame {
        Affine2 toCanvas;
        RectF rect;
        RectF clip;
        Canvas* drawCanvas;
        float alpha;
        bool clipped;
        bool blocks;
        bool interactable;
    };
    static void LayoutRoot(Canvas& canvas);
    static void Node(SceneObject& object, RectTransform* rt, const Frame& parent, bool isRoot);
};

} // namespace engine
