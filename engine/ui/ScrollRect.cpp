/*
 * Scrolls a content rect inside a view by moving the content's anchored position. ContentBounds
 * brings the content into the view's local space, and CalculateOffset compares the two and returns
 * the correction that closes a gap at an edge. Drag and wheel events place the content at once,
 * while LateUpdate does the gliding and springing back. NotifyIfMoved ends LateUpdate: it stores
 * the state that the next frame measures drag speed and change against, so the speed must be read
 * before it runs.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {

// Eases current to target as a critically damped spring, keeping the speed in velocity between
// calls; e approximates exp(-x).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

// Shortens an overshoot, nearing viewSize as it grows: over 100 in a view of 200 gives k = 1 - 1 /
// 1.275, about 0.216, and a result near 43.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0)
        return 0;
    float k = 1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1);
    return k * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
    // The next NotifyIfMoved then only records the new content's state, without an event.
    _hasPrev = false;
}

RectTransform* ScrollRect::Viewport() const {
    // Falls back to the object's own rect, also when the viewport path was not found.
    if (!_viewport && GetSceneObject())
        _viewport = &RectTransform::Ensure(*GetSceneObject());
    return _viewport.Get();
}

void ScrollRect::Awake() {
    SceneObject* self = GetSceneObject();
    if (!_contentPath.empty()) {
        SceneObject* c = self->Find(_contentPath);
        if (c)
            _content = &RectTransform::Ensure(*c);
        else
            Log::Error("ScrollRect on \"" + self->Name() + "\": no content \"" + _contentPath + "\"");
    }
    if (!_viewportPath.empty())
        if (SceneObject* v = self->Find(_viewportPath))
            _viewport = &RectTransform::Ensure(*v);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

RectF ScrollRect::ViewBounds() {
    RectTransform* view = Viewport();
    return view ? view->Rect() : RectF{};
}

RectF ScrollRect::ContentBounds() {
    RectTransform* content = _content.Get();
    RectTransform* view = Viewport();
    if (!content || !view)
        return {};
    // The content's own transform is read now; the path above it as of the last layout.
    Affine2 m = UILayout::LocalMatrix(*content->GetSceneObject());
    RectTransform* parent = content->ParentRect();
    // Directly under the view the local matrix is enough. Deeper down, read the product from the
    // right: content to parent, parent to canvas, canvas to view.
    if (parent && parent != view)
        m = view->LocalToCanvas().Inverse() * parent->LocalToCanvas() * m;
    RectF b = UILayout::Bounds(m, content->Rect());
    // A content smaller than the view counts as the view's size, grown around its pivot.
    RectF v = view->Rect();
    Vector2 pivot = content->Pivot();
    // A content 100 wide in a view of 200 moves b.x by -50 with pivot 0.5 and not at all with
    // pivot 0, so it rests against the pivot's side.
    if (b.w < v.w) {
        b.x -= (v.w - b.w) * pivot.x;
        b.w = v.w;
    }
    if (b.h < v.h) {
        b.y -= (v.h - b.h) * pivot.y;
        b.h = v.h;
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (_movement == EnumMovementType::Unrestricted)
        return offset;
    RectF c = ContentBounds(), v = ViewBounds();
    if (_horizontal) {
        // View -100 to 100, content -150 to 150 and delta 80 put the left edge at -70, so
        // minOffset is -30 and the move is cut to 50. The 0.001 margin ignores rounding.
        float minOffset = v.x - (c.x + delta.x), maxOffset = v.Right() - (c.Right() + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical) {
        float minOffset = v.y - (c.y + delta.y), maxOffset = v.Bottom() - (c.Bottom() + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Vector2 now = content->AnchoredPosition();
    if (!_horizontal)
        position.x = now.x;
    if (!_vertical)
        position.y = now.y;
    if (position != now)
        content->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& out) const {
    RectTransform* view = Viewport();
    return view && view->ScreenPointToLocal(data.position, out);
}

float ScrollRect::HorizontalNormalizedPosition() {
    RectF c = ContentBounds(), v = ViewBounds();
    // Nothing is hidden here, so the division below would be by about zero; the answer is one end
    // or the other.
    if (c.w <= v.w + 0.0001f)
        return v.x > c.x ? 1.0f : 0.0f;
    // 0 has the left edges together, 1 the right ones: content from -150, 300 wide, in a view from
    // -100, 200 wide, gives 50 / 100 = 0.5.
    return (v.x - c.x) / (c.w - v.w);
}

float ScrollRect::VerticalNormalizedPosition() {
    RectF c = ContentBounds(), v = ViewBounds();
    if (c.h <= v.h + 0.0001f)
        return v.y > c.y ? 1.0f : 0.0f;
    return (v.y - c.y) / (c.h - v.h);
}

Vector2 ScrollRect::NormalizedPosition() {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each axis notifies by itself, so one call can raise the event twice.
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = _content.Get();
    if (!content)
        return;
    RectF c = ContentBounds(), v = ViewBounds();
    float contentMin = axis == 0 ? c.x : c.y, viewMin = axis == 0 ? v.x : v.y;
    float hidden = axis == 0 ? c.w - v.w : c.h - v.h;
    // The normalized formula solved for the content's edge: 0.5 with 100 hidden and the view from
    // -100 gives -150.
    float wantMin = viewMin - value * hidden;
    Vector2 at = content->AnchoredPosition();
    float moved = wantMin - contentMin;
    if (std::fabs(moved) > 0.01f) {
        // Goes past SetContentPosition, so an axis with scrolling off moves too.
        Axis(at, axis) += moved;
        content->SetAnchoredPosition(at);
    }
    Axis(_velocity, axis) = 0;
    NotifyIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == 1)
        _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != 1 || !IsActiveAndEnabled() || !_content)
        return;
    if (!LocalCursor(data, _pointerStart))
        return;
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != 1 || !IsActiveAndEnabled() || !_content)
        return;
    Vector2 cursor;
    if (!LocalCursor(data, cursor))
        return;
    // Counted from where the drag began, so rubber shortening from earlier events does not add up.
    Vector2 position = _contentStart + (cursor - _pointerStart);
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // position is first brought back to the edge, then let out again by the shortened part: 100
    // too far in a 200 view shows as about 43.
    position += offset;
    if (_movement == EnumMovementType::Elastic) {
        RectF v = ViewBounds();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, v.w);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, v.h);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == 1)
        _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !_content)
        return;
    Vector2 delta = data.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    if (_vertical && !_horizontal) {
        // With one axis open, the larger wheel component drives it: delta {3, -1} in a vertical
        // list scrolls by 3 times the sensitivity.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    if (data.used)
        return;
    data.Use();
    // Gives the elastic spring a three times longer smooth time until the end of the next
    // LateUpdate.
    _scrolling = true;
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    if (_movement == EnumMovementType::Clamped)
        position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Vector2 pos = content->AnchoredPosition();
    RectF c = ContentBounds(), v = ViewBounds();
    // Bounds are compared too, since a resize can change the normalized position while the
    // anchored one stays.
    if (_hasPrev && pos == _prevPosition && c == _prevContent && v == _prevView)
        return;
    bool first = !_hasPrev;
    _prevPosition = pos;
    _prevContent = c;
    _prevView = v;
    _hasPrev = true;
    if (!first)
        _onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content)
        return;
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{}) && dt > 0) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = Axis(position, axis);
            float& v = Axis(_velocity, axis);
            float off = Axis(offset, axis);
            if (_movement == EnumMovementType::Elastic && off != 0) {
                float smooth = _elasticity * (_scrolling ? 3.0f : 1.0f);
                p = SmoothDamp(p, p + off, v, smooth, dt);
                if (std::fabs(v) < 1)
                    v = 0;
            } else if (_inertia) {
                // The rate is what remains of the speed after one second, whatever the frame rate:
                // 0.1 leaves a tenth.
                v *= std::pow(_decelerationRate, dt);
                if (std::fabs(v) < 1)
                    v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (_movement == EnumMovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && _inertia && dt > 0) {
        Vector2 now = content->AnchoredPosition();
        // _prevPosition is still the value last recorded; NotifyIfMoved below replaces it.
        Vector2 speed = (now - _prevPosition) / dt;
        // The blend weight is 0.2 at a dt of 0.02 and reaches 1 from 0.1 on.
        _velocity = Vector2::Lerp(_velocity, speed, std::min(1.0f, dt * 10));
    }
    NotifyIfMoved();
    _scrolling = false;
}

void ScrollRect::ReadFields(const FieldReader& fields) {
    // Only the paths are stored; Awake looks the objects up, so they must be read before it.
    fields.Read("content", _contentPath);
    fields.Read("viewport", _viewportPath);
    fields.Read("horizontal", _horizontal);
    fields.Read("vertical", _vertical);
    fields.Read("inertia", _inertia);
    std::string m;
    if (fields.Read("movementType", m)) {
        if (m == "unrestricted")
            _movement = EnumMovementType::Unrestricted;
        else if (m == "elastic")
            _movement = EnumMovementType::Elastic;
        else if (m == "clamped")
            _movement = EnumMovementType::Clamped;
        else
            fields.Fail("movementType", "expected \"unrestricted\", \"elastic\" or \"clamped\"");
    }
    fields.Read("elasticity", _elasticity);
    fields.Read("decelerationRate", _decelerationRate);
    fields.Read("scrollSensitivity", _scrollSensitivity);
}

} // namespace engine
