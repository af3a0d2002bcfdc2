/*
 * Gathers a group's active children into one reused list, then leaves placing them to the
 * subclass's Place and measuring them to its Need. Arrange and PreferredSize each refill that list
 * first, so its entries hold only until the next such call. Put turns top-down offsets into
 * anchors and an anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() {
    RectTransform& rt = RectTransform::Ensure(*GetSceneObject());
    rt._layoutGroup = this;
    _rect = &rt;
    _children.reserve(16);
}

void LayoutGroup::OnDestroy() {
    // The slot is cleared only while it still holds this group, so one that registered later stays
    // in place.
    if (RectTransform* rt = _rect.Get(); rt && rt->_layoutGroup == this)
        rt->_layoutGroup = nullptr;
}

Vector2 LayoutGroup::PreferredOf(RectTransform& rt, Vector2 ownSize) {
    if (rt._layoutGroup && rt._layoutGroup->IsActiveAndEnabled())
        return rt._layoutGroup->PreferredSize(rt);
    if (rt._graphic && rt._graphic->IsActiveAndEnabled())
        return rt._graphic->PreferredSize();
    return ownSize;
}

void LayoutGroup::Collect(RectTransform& self, const RectF& rect) {
    _children.clear();
    for (SceneObject* child : self.GetSceneObject()->Children()) {
        if (!child->ActiveSelf())
            continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt)
            continue;
        RectF r = rt->RectIn(rect);
        _children.push_back({rt, {r.w, r.h}, {}});
    }
}

void LayoutGroup::Arrange(RectTransform& self, const RectF& rect) {
    Collect(self, rect);
    if (_children.empty())
        return;
    RectF inner{_padding.left, _padding.top, rect.w - _padding.left - _padding.right,
                rect.h - _padding.top - _padding.bottom};
    Place(inner, _children);
}

Vector2 LayoutGroup::PreferredSize(RectTransform& self) {
    RectF rect = self.Rect();
    Collect(self, rect);
    // Need is not called for an empty group, whose size is then its padding alone.
    Vector2 need = _children.empty() ? Vector2{} : Need(_children);
    return {need.x + _padding.left + _padding.right, need.y + _padding.top + _padding.bottom};
}

Vector2 LayoutGroup::AlignFraction() const {
    // MiddleRight is 6, so i is 5 and the result {1, 0.5}; Undefined would give -1 and is raised
    // to 0, upper left.
    int i = std::max(0, static_cast<int>(_alignment) - 1);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// The version bump drops cached rects everywhere, so it is skipped when only the position changes,
// which no rect depends on.
void LayoutGroup::Put(RectTransform& child, float x, float y, Vector2 size) {
    // Written straight into the fields: the child is laid out right after its group.
    if (child._sizeDelta != size || child._anchorMin != Vector2{0, 1} || child._anchorMax != Vector2{0, 1})
        RectTransform::InvalidateRects();
    child._anchorMin = {0, 1};
    child._anchorMax = {0, 1};
    child._sizeDelta = size;
    // y turns from downwards to upwards: at y 10, a child 40 tall with pivot 0.5 gets -10 - 20 =
    // -30.
    child._anchoredPosition = {x + size.x * child._pivot.x, -y - size.y * (1 - child._pivot.y)};
    child._positionSet = true;
    // With _synced off and _positionSet on, the next Pull leaves this position alone instead of
    // taking the Transform's old one back.
    child._synced = false;
}

void LayoutGroup::ReadFields(const FieldReader& fields) {
    std::vector<float> p;
    if (fields.Read("padding", p)) {
        if (p.size() == 4)
            _padding = {p[0], p[1], p[2], p[3]};
        else
            fields.Fail("padding", "expected [left, right, top, bottom]");
    }
    std::string a;
    if (fields.Read("childAlignment", a)) {
        // The order must match EnumChildAlignment, whose first real value is 1: middleCenter has
        // index 4 and becomes 5.
        static constexpr const char* NAMES[] = {"upperLeft",  "upperCenter",  "upperRight",
                                                "middleLeft", "middleCenter", "middleRight",
                                                "lowerLeft",  "lowerCenter",  "lowerRight"};
        auto* at = std::find(std::begin(NAMES), std::end(NAMES), a);
        if (at == std::end(NAMES))
            fields.Fail("childAlignment", "expected upper|middle|lower + Left|Center|Right");
        else
            _alignment = static_cast<EnumChildAlignment>(at - std::begin(NAMES) + 1);
    }
}

} // namespace engine
