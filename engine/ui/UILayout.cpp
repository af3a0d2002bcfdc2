/*
 * Computes rects, canvas matrices, group state and draw entries for the live canvases. Run finds
 * the root canvases, sorts those that draw, and walks each active root's tree through LayoutRoot
 * and Node. Node hands a Frame down by value, so matrix, clip, alpha and drawing canvas pass from
 * parent to child without leaking to siblings. Entries go to the canvas that draws them, which may
 * be one above, so all entry lists are emptied before the first walk.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Order() {
    static auto* order = [] {
        auto* v = new std::vector<Canvas*>();
        v->reserve(16);
        return v;
    }();
    return *order;
}

RectF Intersect(const RectF& a, const RectF& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
    // Rects that do not meet give size 0, not a negative one: spans 0..10 and 20..30 yield x = 20,
    // width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Active(const Component* c) {
    return c && c->IsActiveAndEnabled();
}
} // namespace

// The order as the last Run left it, lowest sorting order first.
const std::vector<Canvas*>& UILayout::DrawOrder() {
    return Order();
}

Affine2 UILayout::LocalMatrix(const SceneObject& object) {
    const Transform& t = object.GetTransform();
    Vector3 p = t.LocalPosition(), s = t.LocalScale();
    Quaternion q = t.LocalRotation();
    // With no vector part the quaternion is no rotation, so scale and position are enough.
    if (q.x == 0 && q.y == 0 && q.z == 0)
        return {s.x, 0, 0, s.y, p.x, p.y};
    // The scaled axes are rotated in 3D and their z dropped, so a turn of 60 degrees about y
    // halves the width.
    Vector3 xAxis = q * Vector3{s.x, 0, 0}, yAxis = q * Vector3{0, s.y, 0};
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, p.x, p.y};
}

RectF UILayout::Bounds(const Affine2& m, const RectF& r) {
    // Under rotation any corner can be the extreme one, so all four are compared: a 10 x 10 rect
    // turned by 45 degrees has a box about 14.1 wide.
    Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.Right(), r.y}), m.Apply({r.Right(), r.Bottom()}),
                    m.Apply({r.x, r.Bottom()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void UILayout::Run() {
    // The screen may have changed size since the last layout.
    RectTransform::InvalidateRects();
    std::vector<Canvas*>& order = Order();
    order.clear();
    for (Canvas* c : Canvas::Live()) {
        c->_entries.clear();
        bool root = true;
        // A canvas is a root when no active canvas is above it; inactive ones on the way up do not
        // count.
        for (SceneObject* o = c->GetSceneObject()->Parent(); o && root; o = o->Parent())
            if (Active(o->GetComponent<Canvas>()))
                root = false;
        c->_isRoot = root;
        if (RectTransform* rt = c->_rect.Get())
            rt->_rootCanvas = root ? c : nullptr;
        // A nested canvas that does not override sorting is left out, since its graphics go into
        // the list of a canvas above.
        if (root || c->_overrideSorting)
            order.push_back(c);
    }
    // Stable by sorting order, then by when each became live (few canvases: insertion sort).
    for (size_t i = 1; i < order.size(); ++i)
        for (size_t j = i; j > 0; --j) {
            Canvas* a = order[j - 1];
            Canvas* b = order[j];
            // Equal sorting orders fall back to the sequence: orders 5, 0, 5 with sequences 1, 2,
            // 3 end as sequences 2, 1, 3.
            bool before = b->_sortingOrder < a->_sortingOrder ||
                          (b->_sortingOrder == a->_sortingOrder && b->_sequence < a->_sequence);
            if (!before)
                break;
            std::swap(order[j - 1], order[j]);
        }
    // Nested canvases are reached as nodes of their root, so starting only at roots avoids walking
    // a tree twice.
    for (Canvas* c : Canvas::Live())
        if (c->_isRoot && c->GetSceneObject()->ActiveInHierarchy())
            LayoutRoot(*c);
}

void UILayout::LayoutRoot(Canvas& canvas) {
    SceneObject& object = *canvas.GetSceneObject();
    float scale = canvas.ScaleFactor();
    RectF vp = Screen::Viewport();
    // The viewport in canvas units: 1920 pixels at scale 2 are 960 units.
    Vector2 size{vp.w / scale, vp.h / scale};
    // World positions below a screen canvas are screen pixels.
    Transform& t = object.GetTransform();
    Vector2 centre = Screen::PixelToScreen({vp.x + vp.w * 0.5f, vp.y + vp.h * 0.5f});
    Vector3 at = t.Position();
    // Written only on a difference, so an unchanged screen leaves the transform untouched.
    if (at.x != centre.x || at.y != centre.y || at.z != 0)
        t.SetPosition({centre.x, centre.y, 0});
    if (t.LocalScale() != Vector3{scale, scale, 1})
        t.SetLocalScale({scale, scale, 1});
    // Turns this canvas's units into reference units: a scale of 3 with a screen canvas scale of
    // 1.5 gives 2. The offset below puts the canvas's origin at the centre of the reference area,
    // matching the centred rect.
    float k = scale / Screen::CanvasScale();
    Frame f;
    f.toCanvas = {k, 0, 0, k, REFERENCE_WIDTH * 0.5f, REFERENCE_HEIGHT * 0.5f};
    f.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    f.clip = {};
    f.drawCanvas = &canvas;
    f.alpha = 1;
    f.clipped = false;
    f.blocks = true;
    f.interactable = true;
    Node(object, canvas._rect.Get(), f, true);
}

void UILayout::Node(SceneObject& object, RectTransform* rt, const Frame& parent, bool isRoot) {
    Frame f = parent;
    RectF rect = parent.rect;
    // The root keeps the rect and matrix from LayoutRoot; its own transform is in screen pixels
    // and must not be multiplied in.
    if (!isRoot) {
        if (rt) {
            // The fitter runs before Apply so that the rect computed there can use the fitted
            // size.
            if (Active(rt->_fitter))
                rt->_fitter->Fit(*rt, parent.rect);
            rect = rt->Apply(parent.rect);
        } else {
            // Without a RectTransform, children are laid out against an empty rect at this
            // object's origin.
            rect = {};
        }
        // Read after Fit and Apply, so any move they make to the transform is included.
        f.toCanvas = parent.toCanvas * LocalMatrix(object);
        if (rt && Active(rt->_canvas) && rt->_canvas->_overrideSorting)
            f.drawCanvas = rt->_canvas;
    }
    if (rt) {
        if (CanvasGroup* g = rt->_group; Active(g)) {
            // A group normally combines with those above: alpha 0.5 below 0.5 gives 0.25, and one
            // group that is off turns off all below it. One that ignores its parents starts afresh
            // with its own values.
            if (g->IgnoreParentGroups()) {
                f.alpha = g->Alpha();
                f.interactable = g->Interactable();
                f.blocks = g->BlocksRaycasts();
            } else {
                f.alpha *= g->Alpha();
                f.interactable = f.interactable && g->Interactable();
                f.blocks = f.blocks && g->BlocksRaycasts();
            }
        }
        rt->_toCanvas = f.toCanvas;
        rt->_drawCanvas = f.drawCanvas;
        rt->_groupAlpha = f.alpha;
        rt->_groupInteractable = f.interactable;
        rt->_groupBlocks = f.blocks;
        RectMask2D* mask = Active(rt->_mask) ? rt->_mask : nullptr;
        // Added before the mask narrows the clip and before the children are visited, so a mask's
        // own graphic is clipped only by masks above it and parents precede children.
        if (Graphic* g = rt->_graphic; Active(g)) {
            UIDrawEntry e;
            e.graphic = g;
            e.rectTransform = rt;
            e.toCanvas = f.toCanvas;
            e.local = rect;
            e.bounds = Bounds(f.toCanvas, rect);
            e.clip = f.clip;
            e.clipped = f.clipped;
            e.alpha = f.alpha;
            auto* shaped = dynamic_cast<Mask*>(mask);
            e.visible = !shaped || shaped->ShowMaskGraphic();
            e.raycast = g->RaycastTarget() && f.blocks;
            f.drawCanvas->_entries.push_back(e);
        }
        if (mask) {
            RectF b = Bounds(f.toCanvas, rect);
            // Nested masks intersect, so a child can only narrow the visible area.
            f.clip = f.clipped ? Intersect(f.clip, b) : b;
            f.clipped = true;
        }
        // Arranged before the walk goes down, because the children's rects are computed there.
        if (Active(rt->_layoutGroup))
            rt->_layoutGroup->Arrange(*rt, rect);
    }
    f.rect = rect;
    for (SceneObject* child : object.Children())
        if (child->ActiveSelf())
            Node(*child, child->GetComponent<RectTransform>(), f, false);
}

} // namespace engine
