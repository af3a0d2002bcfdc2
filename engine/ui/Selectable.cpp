/*
 * Turns pointer and selection events into flags, reduces them together with interactability to one
 * visual state, and shows that state on a target graphic or through the object's scale. The event
 * handlers set a flag and call Refresh, which applies a look when the state differs from the last
 * one or when forced. Update refreshes as well, because a canvas group above can change without an
 * event reaching this object. Awake finds the target and remembers its sprite, which later swaps
 * fall back on.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ContentPath.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    Refresh();
}

bool Selectable::IsInteractable() const {
    if (!_interactable)
        return false;
    RectTransform* rt = _rect.Get();
    // Until Awake has set the rect there is no group to ask, so the object's own flag decides.
    return !rt || rt->GroupInteractable();
}

void Selectable::SetStateColor(EnumSelectionState state, Color color) {
    _colors[static_cast<int>(state)] = color;
    // Forced, because the state stays the same while its look may have changed.
    Refresh(true);
}

void Selectable::SetStateSprite(EnumSelectionState state, std::shared_ptr<Sprite> sprite) {
    _sprites[static_cast<int>(state)] = std::move(sprite);
    Refresh(true);
}

// The order of the tests is the priority: a control both hovered and pressed shows Pressed, and
// Disabled beats every flag. The flags survive being disabled, so a control enabled again under
// the pointer goes straight to Highlighted.
EnumSelectionState Selectable::Evaluate() const {
    if (!IsInteractable())
        return EnumSelectionState::Disabled;
    if (_pressed)
        return EnumSelectionState::Pressed;
    if (_hovered)
        return EnumSelectionState::Highlighted;
    if (_selected)
        return EnumSelectionState::Selected;
    return EnumSelectionState::Normal;
}

void Selectable::Refresh(bool force) {
    EnumSelectionState s = Evaluate();
    // _state starts as Undefined, which Evaluate does not return, so the first call applies a look
    // even unforced.
    if (s != _state || force)
        Apply(s);
}

void Selectable::Apply(EnumSelectionState state) {
    _state = state;
    int i = static_cast<int>(state);
    Graphic* target = _target.Get();
    switch (_transition) {
    case EnumSelectableTransition::ColorTint:
        if (target)
            target->SetTint(_colors[i]);
        break;
    case EnumSelectableTransition::SpriteSwap:
        // The cast gives null for a missing target and for a graphic that is not an Image; both
        // are left alone.
        if (auto* image = dynamic_cast<Image*>(target)) {
            const std::shared_ptr<Sprite>& sprite = _sprites[i] ? _sprites[i] : _normalSprite;
            if (image->GetSprite() != sprite)
                image->SetSprite(sprite);
        }
        break;
    case EnumSelectableTransition::Scale: {
        Transform& t = GetTransform();
        // The base is captured once and factors multiply it, not the current scale. With base 2 a
        // press gives 2 * 0.9 = 1.8 and Normal returns to 2; scaling the current value would
        // shrink the object with each press.
        if (!_baseScaleKnown) {
            _baseScale = t.LocalScale();
            _baseScaleKnown = true;
        }
        t.SetLocalScale(_baseScale * _scales[i]);
        break;
    }
    default:
        break;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    Refresh();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != 1)
        return;
    _pressed = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Same test as in OnPointerDown, so releasing another button does not end a press.
    if (data.button != 1)
        return;
    _pressed = false;
    Refresh();
}

void Selectable::OnSelect(PointerEventData&) {
    _selected = true;
    Refresh();
}

void Selectable::OnDeselect(PointerEventData&) {
    _selected = false;
    Refresh();
}

void Selectable::Awake() {
    _rect = &RectTransform::Ensure(*GetSceneObject());
    SceneObject* target = _targetPath.empty() ? GetSceneObject() : GetSceneObject()->Find(_targetPath);
    // A target given through SetTargetGraphic before Awake wins over the template path.
    if (!_target && target)
        _target = target->GetComponent<Graphic>();
    if (auto* image = dynamic_cast<Image*>(_target.Get()))
        _normalSprite = image->GetSprite();
}

void Selectable::OnEnable() {
    // Forced so that the look is put back even if the state is the one last applied.
    Refresh(true);
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled under the pointer does not come back highlighted or
    // pressed; _selected is kept.
    _hovered = _pressed = false;
    Refresh();
}

void Selectable::Update() {
    Refresh();
}

void Selectable::ReadFields(const FieldReader& fields) {
    fields.Read("interactable", _interactable);
    std::string text;
    if (fields.Read("transition", text)) {
        if (text == "none")
            _transition = EnumSelectableTransition::None;
        else if (text == "colorTint")
            _transition = EnumSelectableTransition::ColorTint;
        else if (text == "spriteSwap")
            _transition = EnumSelectableTransition::SpriteSwap;
        else if (text == "scale")
            _transition = EnumSelectableTransition::Scale;
        else
            fields.Fail("transition", "expected \"none\", \"colorTint\", \"spriteSwap\" or \"scale\"");
    }
    fields.Read("targetGraphic", _targetPath);
    // Indexed by EnumSelectionState, so the order must match the enum; slot 0 is Undefined and is
    // skipped.
    static constexpr const char* NAMES[STATES] = {"", "normal", "highlighted", "pressed", "selected", "disabled"};
    for (int i = 1; i < STATES; ++i) {
        std::string base = NAMES[i];
        fields.Read(base + "Color", _colors[i]);
        // Normal reads just a colour: its sprite comes from the target and its scale is the
        // object's own.
        if (i == 1)
            continue;
        if (fields.Read(base + "Sprite", text) && !text.empty()) {
            std::string path = ContentPath::Resolve(text);
            // An unresolved path and a failed load both end as null and share one error report.
            _sprites[i] = path.empty() ? nullptr : Sprite::Load(path);
            if (!_sprites[i])
                fields.Fail(base + "Sprite", "cannot be loaded: " + text);
        }
        fields.Read(base + "Scale", _scales[i]);
    }
}

} // namespace engine
