#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

// Alpha, interactability and ray-cast blocking for an object and everything below it;
// groups multiply down the hierarchy unless one ignores its parents' groups.
//
// Template fields: alpha (0..1), interactable, blocksRaycasts, ignoreParentGroups (bools).
class CanvasGroup : public Component {
public:
    static constexpr const char* TYPE = "CanvasGroup";

    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a < 0 ? 0 : a > 1 ? 1 : a; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool i) { _interactable = i; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool b) { _blocksRaycasts = b; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool i) { _ignoreParentGroups = i; }

    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    Ref<RectTransform> _rect;
};

} // namespace engine
