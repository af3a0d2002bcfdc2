#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/RectF.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class EnumMovementType { Undefined = 0, Unrestricted, Elastic, Clamped };

// Scrolls a content rect inside a viewport rect by dragging and by the mouse wheel. Released,
// the content keeps its speed (inertia), slowing by decelerationRate per second; pulled past
// an edge it stretches with growing resistance and springs back in about elasticity seconds
// (Elastic), stops at the edge (Clamped), or goes anywhere (Unrestricted). Normalised position
// 0..1 per axis: 0 shows the left / bottom end of the content, 1 the right / top end.
// Moves in LateUpdate on unscaled time, so paused games still scroll.
//
// Template fields: content, viewport (paths of children; viewport "" this object),
// horizontal, vertical, inertia (bools), movementType ("unrestricted" | "elastic" | "clamped"),
// elasticity, decelerationRate, scrollSensitivity (canvas units per wheel step).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr const char* TYPE = "ScrollRect";

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetAxes(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    EnumMovementType MovementType() const { return _movement; }
    void SetMovementType(EnumMovementType m) { _movement = m; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float e) { _elasticity = e; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool i) { _inertia = i; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float r) { _decelerationRate = r; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float s) { _scrollSensitivity = s; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    // The content's rect and the viewport's, in viewport space, as of now.
    RectF ContentBounds();
    RectF ViewBounds();

    // Called with the normalised position whenever the content, its size or the view moved.
    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ReadFields(const FieldReader& fields) override;

    static float RubberDelta(float overStretching, float viewSize);

private:
    void SetNormalized(int axis, float value);
    Vector2 CalculateOffset(Vector2 delta);
    void SetContentPosition(Vector2 position);
    bool LocalCursor(const PointerEventData& data, Vector2& out) const;
    void NotifyIfMoved();

    Ref<RectTransform> _content;
    mutable Ref<RectTransform> _viewport;
    std::string _contentPath;
    std::string _viewportPath;
    bool _horizontal = true;
    bool _vertical = true;
    EnumMovementType _movement = EnumMovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 40;

    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _prevPosition;
    RectF _prevContent;
    RectF _prevView;
    bool _hasPrev = false;
    UIEvent<Vector2> _onValueChanged;
};

} // namespace engine
