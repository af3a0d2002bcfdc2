/*
 * Registers the mask in its object's rect transform on Awake and clears that slot on destruction,
 * unless another mask holds it by then.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    RectTransform& rt = RectTransform::Ensure(*GetSceneObject());
    rt._mask = this;
    _rect = &rt;
}

void RectMask2D::OnDestroy() {
    if (RectTransform* rt = _rect.Get(); rt && rt->_mask == this)
        rt->_mask = nullptr;
}

} // namespace engine
