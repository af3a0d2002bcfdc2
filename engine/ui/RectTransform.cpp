/*
 * Turns anchors, pivot, size delta and anchored position into a rect and the Transform's local x
 * and y. Two caches back this: the parent lookup, and the rect, which is good while its version
 * equals the shared _version. Position flows both ways: Pull takes in a local position changed
 * from outside, and Apply then writes the computed one and remembers it in _lastLocal. Setters
 * that change anchors, pivot or size pull first, bump the version, store the value and apply last.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& RectTransform::Ensure(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>())
        return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = GetSceneObject() ? GetSceneObject()->Parent() : nullptr;
    // Without a parent the lookup is refreshed on each call, so _parentRt ends up null even when
    // the stored ref already reads null.
    if (_parentObject.Get() != parent || !parent) {
        if (_parentObject.Get() != parent)
            InvalidateRects();
        _parentObject = parent;
        _parentRt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    return _parentRt;
}

RectF RectTransform::ParentRectNow() const {
    RectTransform* p = ParentRect();
    return p ? p->Rect() : RectF{};
}


// A parent spanning x -200 to 200 with anchors 0 and 0.5 gives -200 to 0; pivot 0.5 picks -100.
Vector2 RectTransform::AnchorReference(const RectF& pr) const {
    float minX = pr.x + pr.w * _anchorMin.x, maxX = pr.x + pr.w * _anchorMax.x;
    float minY = pr.y + pr.h * _anchorMin.y, maxY = pr.y + pr.h * _anchorMax.y;
    return {minX + (maxX - minX) * _pivot.x, minY + (maxY - minY) * _pivot.y};
}

RectF RectTransform::RectIn(const RectF& pr) const {
    if (_rootCanvas) {
        Vector2 size = _rootCanvas->CanvasSize();
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    // Parent width 400, anchors 0 to 1 and sizeDelta -20 give w 380, and with pivot 0.5 the rect
    // starts at -190.
    float w = pr.w * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = pr.h * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * w, -_pivot.y * h, w, h};
}

RectF RectTransform::Rect() const {
    if (_rootCanvas)
        return RectIn({});
    // ParentRect comes before the version test because it bumps the version when the object has a
    // new parent.
    RectTransform* parent = ParentRect();
    if (_cachedVersion != _version) {
        _cachedRect = RectIn(parent ? parent->Rect() : RectF{});
        _cachedVersion = _version;
    }
    return _cachedRect;
}

void RectTransform::Pull(const RectF& pr) const {
    if (_rootCanvas || !GetSceneObject())
        return;
    Vector3 local = GetSceneObject()->GetTransform().LocalPosition();
    Vector2 now{local.x, local.y};
    // Before the first layout a non-zero local position (a template's "position", or code) is
    // taken unless anchoredPosition was given.
    if (_synced ? now != _lastLocal : !_positionSet && now != Vector2{}) {
        // The inverse of Apply: with the reference point at -100, a Transform moved to x -70 gives
        // anchored x 30.
        _anchoredPosition = now - AnchorReference(pr);
        _lastLocal = now;
        _synced = true;
    }
}

RectF RectTransform::Apply(const RectF& pr) {
    if (_rootCanvas)
        return RectIn(pr);
    // Must run before the write below, which would otherwise overwrite a move made on the
    // Transform.
    Pull(pr);
    Vector2 local = AnchorReference(pr) + _anchoredPosition;
    Transform& t = GetSceneObject()->GetTransform();
    Vector3 cur = t.LocalPosition();
    if (cur.x != local.x || cur.y != local.y)
        t.SetLocalPosition({local.x, local.y, cur.z});
    _lastLocal = local;
    _synced = true;
    return RectIn(pr);
}

void RectTransform::Reapply() {
    if (GetSceneObject())
        Apply(ParentRectNow());
}

Vector2 RectTransform::AnchoredPosition() const {
    if (_synced && GetSceneObject())
        Pull(ParentRectNow());
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    RectF pr = ParentRectNow();
    // Pull needs the old anchors: it works out the anchored position from the reference point they
    // give, which the next lines move.
    Pull(pr);
    InvalidateRects();
    _anchorMin = v;
    Apply(pr);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    RectF pr = ParentRectNow();
    Pull(pr);
    InvalidateRects();
    _anchorMax = v;
    Apply(pr);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    RectF pr = ParentRectNow();
    Pull(pr);
    InvalidateRects();
    _anchorMin = min;
    _anchorMax = max;
    Apply(pr);
}

void RectTransform::SetPivot(Vector2 v) {
    RectF pr = ParentRectNow();
    Pull(pr);
    InvalidateRects();
    _pivot = v;
    Apply(pr);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    _positionSet = true;
    // The Transform's value is replaced, not taken back.
    _synced = false;
    // _synced is off and _positionSet on, so the Pull inside Apply keeps v. Cached rects stay, as
    // none depends on a position.
    Apply(ParentRectNow());
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == _sizeDelta)
        return;
    RectF pr = ParentRectNow();
    Pull(pr);
    InvalidateRects();
    _sizeDelta = v;
    Apply(pr);
}

Vector2 RectTransform::OffsetMin() const {
    Vector2 a = AnchoredPosition();
    return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 a = AnchoredPosition();
    return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    InvalidateRects();
    // Raising the lower-left corner by offset shrinks the size by as much; moving the position by
    // (1 - pivot) of it keeps the upper-right corner still.
    _sizeDelta -= offset;
    Vector2 a = AnchoredPosition();
    SetAnchoredPosition({a.x + offset.x * (1 - _pivot.x), a.y + offset.y * (1 - _pivot.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    InvalidateRects();
    // Here the lower-left corner stays: the size grows by offset and the position follows by pivot
    // times offset.
    _sizeDelta += offset;
    Vector2 a = AnchoredPosition();
    SetAnchoredPosition({a.x + offset.x * _pivot.x, a.y + offset.y * _pivot.y});
}

void RectTransform::SetSizeWithCurrentAnchors(EnumRectAxis axis, float size) {
    RectF pr = ParentRectNow();
    // For size 300 in a 400 wide parent with anchors 0 to 0.5, d.x is 300 - 200 = 100; an
    // Undefined axis changes nothing.
    Vector2 d = _sizeDelta;
    if (axis == EnumRectAxis::Horizontal)
        d.x = size - pr.w * (_anchorMax.x - _anchorMin.x);
    else if (axis == EnumRectAxis::Vertical)
        d.y = size - pr.h * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    RectF r = Rect();
    // y points up here, so r.y is the lower edge and Bottom() the upper one.
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.Bottom(), 0};
    out[2] = {r.Right(), r.Bottom(), 0};
    out[3] = {r.Right(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    const Transform& t = GetSceneObject()->GetTransform();
    for (int i = 0; i < 4; ++i)
        out[i] = t.TransformPoint(out[i]);
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    // A zero determinant, as with a scale of 0, has no inverse; local is then left untouched.
    float det = _toCanvas.a * _toCanvas.d - _toCanvas.b * _toCanvas.c;
    if (det == 0)
        return false;
    local = _toCanvas.Inverse().Apply(Screen::ScreenToCanvas(screen));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 p;
    if (!ScreenPointToLocal(screen, p))
        return false;
    // The edges count as inside. The matrix dates from the last layout, while the rect is worked
    // out now.
    RectF r = Rect();
    return p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Bottom();
}

void RectTransform::OnDestroy() {
    _graphic = nullptr;
    _group = nullptr;
    _mask = nullptr;
    _layoutGroup = nullptr;
    _fitter = nullptr;
    _canvas = nullptr;
}

void RectTransform::ReadFields(const FieldReader& fields) {
    InvalidateRects();
    fields.Read("anchorMin", _anchorMin);
    fields.Read("anchorMax", _anchorMax);
    fields.Read("pivot", _pivot);
    fields.Read("sizeDelta", _sizeDelta);
    if (fields.Read("anchoredPosition", _anchoredPosition)) {
        _positionSet = true;
        _synced = false;
    }
    // Offsets need the parent rect only for the local position, which the layout writes later.
    Vector2 v;
    if (fields.Read("offsetMin", v)) {
        Vector2 offset = v - Vector2{_anchoredPosition.x - _sizeDelta.x * _pivot.x,
                                     _anchoredPosition.y - _sizeDelta.y * _pivot.y};
        // With the default values, offsetMin 10 finds the edge at -50: offset 60, size 40,
        // position 30. Then offsetMax -10 finds 50: offset -60, size -20, position 0, which leaves
        // both edges as asked.
        _sizeDelta -= offset;
        _anchoredPosition += Vector2{offset.x * (1 - _pivot.x), offset.y * (1 - _pivot.y)};
        _positionSet = true;
    }
    if (fields.Read("offsetMax", v)) {
        Vector2 offset = v - Vector2{_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x),
                                     _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
        _sizeDelta += offset;
        _anchoredPosition += Vector2{offset.x * _pivot.x, offset.y * _pivot.y};
        _positionSet = true;
    }
}

} // namespace engine
