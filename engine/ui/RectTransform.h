#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"
#include "engine/render/RectF.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask2D;
class SceneObject;

enum class EnumRectAxis { Undefined = 0, Horizontal, Vertical };

// The rectangle of a UI object, placed against its parent's rectangle: anchors (fractions of
// the parent rect), a pivot (fraction of its own rect) and the pivot's offset from the anchor
// reference point (anchoredPosition); sizeDelta is the size beyond the anchors' span.
// It drives the x and y of the object's local position (relative to the parent's pivot, so
// world positions under a screen canvas are screen pixels); a local position set on the
// Transform directly is taken back into anchoredPosition. Rotation and scale stay the
// Transform's. Geometry read between layouts is computed from the current values.
//
// Template fields: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta (each [x, y]),
// offsetMin, offsetMax ([x, y], applied after the others). Without anchoredPosition a node's
// non-zero "position" gives it.
class RectTransform : public Component {
public:
    static constexpr const char* TYPE = "RectTransform";

    // The object's rect transform, added when it has none.
    static RectTransform& Ensure(SceneObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rect that size on the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(EnumRectAxis axis, float size);

    // The rect in local space (origin at the pivot).
    RectF Rect() const;
    Vector2 Size() const {
        RectF r = Rect();
        return {r.w, r.h};
    }
    // Corners bottom-left, top-left, top-right, bottom-right in local or world space.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;

    // From the last layout: local to canvas space (reference units, y up, as the renderer's
    // overlay draws) and the canvas it is drawn with.
    const Affine2& LocalToCanvas() const { return _toCanvas; }
    Canvas* DrawCanvas() const { return _drawCanvas; }
    // Screen pixels (bottom-left origin) to this rect's local space; false when degenerate.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // Canvas groups above (and on) this object, as of the last layout.
    float GroupAlpha() const { return _groupAlpha; }
    bool GroupInteractable() const { return _groupInteractable; }
    bool GroupBlocksRaycasts() const { return _groupBlocks; }

    RectTransform* ParentRect() const;
    Graphic* GetGraphic() const { return _graphic; }

    // Rect sizes anywhere may have changed: cached rects are worked out again.
    static void InvalidateRects() { ++_version; }

    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

private:
    friend class UILayout;
    friend class Canvas;
    friend class CanvasGroup;
    friend class ContentSizeFitter;
    friend class Graphic;
    friend class LayoutGroup;
    friend class RectMask2D;

    // The parent rect (local to the parent) now; a rect of no size at the origin without one.
    RectF ParentRectNow() const;
    Vector2 AnchorReference(const RectF& parentRect) const;
    RectF RectIn(const RectF& parentRect) const;
    // Takes a local position changed on the Transform back into anchoredPosition.
    void Pull(const RectF& parentRect) const;
    // Writes the local position for the parent rect; returns this rect.
    RectF Apply(const RectF& parentRect);
    void Reapply();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    mutable Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _lastLocal;
    mutable bool _synced = false;
    bool _positionSet = false;

    // Rects read between layouts are cached until some size, anchor or pivot changes.
    static inline unsigned long long _version = 1;
    mutable RectF _cachedRect;
    mutable unsigned long long _cachedVersion = 0;

    // Set by the canvas on its own rect transform.
    Canvas* _rootCanvas = nullptr;
    mutable Ref<SceneObject> _parentObject;
    mutable RectTransform* _parentRt = nullptr;

    Graphic* _graphic = nullptr;
    CanvasGroup* _group = nullptr;
    RectMask2D* _mask = nullptr;
    LayoutGroup* _layoutGroup = nullptr;
    ContentSizeFitter* _fitter = nullptr;
    Canvas* _canvas = nullptr;

    // Layout results.
    Affine2 _toCanvas;
    Canvas* _drawCanvas = nullptr;
    float _groupAlpha = 1;
    bool _groupInteractable = true;
    bool _groupBlocks = true;
};

} // namespace engine
