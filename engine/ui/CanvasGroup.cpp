/*
 * Links a group to its object's RectTransform and loads its fields. OnDestroy drops the link only
 * if it still names this group, so another group that has taken its place stays attached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Awake() {
    RectTransform& rt = RectTransform::Ensure(*GetSceneObject());
    rt._group = this;
    _rect = &rt;
}

void CanvasGroup::OnDestroy() {
    if (RectTransform* rt = _rect.Get(); rt && rt->_group == this)
        rt->_group = nullptr;
}

void CanvasGroup::ReadFields(const FieldReader& fields) {
    // Read into a local so that SetAlpha can clamp it to 0..1.
    float a = _alpha;
    if (fields.Read("alpha", a))
        SetAlpha(a);
    fields.Read("interactable", _interactable);
    fields.Read("blocksRaycasts", _blocksRaycasts);
    fields.Read("ignoreParentGroups", _ignoreParentGroups);
}

} // namespace engine
