/*
 * Keeps a back pointer to the fitter in its object's rect transform and turns the preferred size
 * from LayoutGroup into a size delta. Awake sets the pointer and OnDestroy clears it. Fit writes
 * only the axes that are fitted and leaves the anchors alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() {
    RectTransform& rt = RectTransform::Ensure(*GetSceneObject());
    rt._fitter = this;
    _rect = &rt;
}

void ContentSizeFitter::OnDestroy() {
    // Another fitter may have taken the slot since Awake, and its pointer must stay.
    if (RectTransform* rt = _rect.Get(); rt && rt->_fitter == this)
        rt->_fitter = nullptr;
}

void ContentSizeFitter::Fit(RectTransform& rt, const RectF& parentRect) {
    bool fitW = _horizontal == EnumFitMode::MinSize || _horizontal == EnumFitMode::PreferredSize;
    bool fitH = _vertical == EnumFitMode::MinSize || _vertical == EnumFitMode::PreferredSize;
    if (!fitW && !fitH)
        return;
    RectF own = rt.RectIn(parentRect);
    Vector2 want = LayoutGroup::PreferredOf(rt, {own.w, own.h});
    Vector2 before = rt._sizeDelta;
    // The delta comes on top of the anchor span: with a parent 400 wide, anchors at 0.25 and 0.75
    // and 260 wanted, it is 260 - 200 = 60.
    if (fitW)
        rt._sizeDelta.x = want.x - parentRect.w * (rt._anchorMax.x - rt._anchorMin.x);
    if (fitH)
        rt._sizeDelta.y = want.y - parentRect.h * (rt._anchorMax.y - rt._anchorMin.y);
    if (rt._sizeDelta != before)
        RectTransform::InvalidateRects();
}

void ContentSizeFitter::ReadFields(const FieldReader& fields) {
    auto read = [&](const char* name, EnumFitMode& out) {
        std::string v;
        if (!fields.Read(name, v))
            return;
        if (v == "unconstrained")
            out = EnumFitMode::Unconstrained;
        else if (v == "minSize")
            out = EnumFitMode::MinSize;
        else if (v == "preferredSize")
            out = EnumFitMode::PreferredSize;
        else
            fields.Fail(name, "expected \"unconstrained\", \"minSize\" or \"preferredSize\"");
    };
    read("horizontalFit", _horizontal);
    read("verticalFit", _vertical);
}

} // namespace engine
