#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Graphic;
class RectTransform;
struct Sprite;

enum class EnumSelectableTransition { Undefined = 0, None, ColorTint, SpriteSwap, Scale };
enum class EnumSelectionState { Undefined = 0, Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls: interactable (also off below a canvas group that is not), and a
// visual state (normal, highlighted under the pointer, pressed, selected, disabled) shown by
// tinting the target graphic, swapping its sprite, or scaling the object.
//
// Template fields: interactable (bool), transition ("none" | "colorTint" | "spriteSwap" |
// "scale"), targetGraphic (path of a child with the graphic; "" this object), normalColor,
// highlightedColor, pressedColor, selectedColor, disabledColor, highlightedSprite,
// pressedSprite, selectedSprite, disabledSprite (content-relative pictures), highlightedScale,
// pressedScale (factors of the object's scale).
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable and not under a canvas group that blocks interaction.
    bool IsInteractable() const;
    EnumSelectionState State() const { return _state; }
    EnumSelectableTransition Transition() const { return _transition; }
    void SetTransition(EnumSelectableTransition t) { _transition = t; }
    Graphic* TargetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _target = graphic; }
    void SetStateColor(EnumSelectionState state, Color color);
    void SetStateSprite(EnumSelectionState state, std::shared_ptr<Sprite> sprite);
    void SetPressedScale(float scale) { _scales[static_cast<int>(EnumSelectionState::Pressed)] = scale; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(PointerEventData& data) override;
    void OnDeselect(PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ReadFields(const FieldReader& fields) override;

protected:
    void Refresh(bool force = false);

private:
    EnumSelectionState Evaluate() const;
    void Apply(EnumSelectionState state);

    static constexpr int STATES = 6;
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
    bool _selected = false;
    EnumSelectionState _state = EnumSelectionState::Undefined;
    EnumSelectableTransition _transition = EnumSelectableTransition::ColorTint;
    std::string _targetPath;
    Ref<Graphic> _target;
    Ref<RectTransform> _rect;
    Color _colors[STATES] = {{1, 1, 1, 1},       {1, 1, 1, 1},          {0.96f, 0.96f, 0.96f, 1},
                             {0.78f, 0.78f, 0.78f, 1}, {0.96f, 0.96f, 0.96f, 1}, {0.78f, 0.78f, 0.78f, 0.5f}};
    std::shared_ptr<Sprite> _sprites[STATES];
    std::shared_ptr<Sprite> _normalSprite;
    float _scales[STATES] = {1, 1, 1, 0.9f, 1, 1};
    Vector3 _baseScale{1, 1, 1};
    bool _baseScaleKnown = false;
};

} // namespace engine
