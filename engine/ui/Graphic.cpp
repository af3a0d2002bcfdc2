/*
 * Links a graphic to its object's rect transform and supplies the default size, colour and
 * template fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawEntry.h"

namespace engine {

void Graphic::Awake() {
    RectTransform& rt = RectTransform::Ensure(*GetSceneObject());
    rt._graphic = this;
    _rect = &rt;
}

void Graphic::OnDestroy() {
    // Leaves the slot alone if another graphic has taken it.
    if (RectTransform* rt = _rect.Get(); rt && rt->_graphic == this)
        rt->_graphic = nullptr;
}

RectTransform* Graphic::GetRectTransform() const {
    // Looked up on demand, so this also works before Awake.
    if (!_rect && GetSceneObject())
        _rect = &RectTransform::Ensure(*GetSceneObject());
    return _rect.Get();
}

Vector2 Graphic::PreferredSize() const {
    RectTransform* rt = GetRectTransform();
    return rt ? rt->Size() : Vector2{};
}

SDL_Color Graphic::DrawColor(const UIDrawEntry& entry) const {
    // Factors multiply: colour alpha 0.5, tint alpha 0.8 and entry alpha 0.5 give 0.2.
    return DrawContext::ToSdl({_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
                               _color.a * _tint.a * entry.alpha});
}

void Graphic::ReadFields(const FieldReader& fields) {
    fields.Read("color", _color);
    fields.Read("raycastTarget", _raycastTarget);
}

} // namespace engine
