#pragma once
#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class DrawContext;
class RectTransform;
struct UIDrawEntry;

// Base of what a canvas draws (images, raw images, texts): a colour, a tint that selectables
// set for their visual states, and whether ray-casts may hit it (an invisible graphic still
// catches pointers while it is a ray-cast target).
//
// Template fields: color ("#rrggbb[aa]" or [r, g, b, a]), raycastTarget (bool, default true).
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool r) { _raycastTarget = r; }
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }

    // Its object's rect transform (added when missing).
    RectTransform* GetRectTransform() const;

    virtual void Draw(const DrawContext& ctx, const UIDrawEntry& entry) = 0;
    // A point (local space) inside the rect: may the ray-cast hit here?
    virtual bool IsRaycastLocationValid(Vector2 /*local*/) const { return true; }
    // Size the content asks for (layout groups, fitters): the rect's own by default.
    virtual Vector2 PreferredSize() const;

    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

protected:
    // Colour times tint, alpha times the canvas groups'.
    SDL_Color DrawColor(const UIDrawEntry& entry) const;

private:
    Color _color;
    Color _tint;
    bool _raycastTarget = true;
    mutable Ref<RectTransform> _rect;
};

} // namespace engine
