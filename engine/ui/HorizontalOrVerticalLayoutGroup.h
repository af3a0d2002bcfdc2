#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column with spacing between them. With childControlWidth/Height
// the group sizes children on that axis to their preferred size (or, with childForceExpand,
// shares out the free space / fills the cross axis); otherwise children keep their own size.
//
// Template fields: LayoutGroup's, spacing, childControlWidth, childControlHeight,
// childForceExpandWidth, childForceExpandHeight (bools, default false).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    void SetChildControl(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
    }

    void ReadFields(const FieldReader& fields) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    void Place(const RectF& inner, std::vector<Child>& children) override;
    Vector2 Need(std::vector<Child>& children) override;

private:
    void Sizes(std::vector<Child>& children);

    bool _vertical;
    float _spacing = 0;
    bool _controlWidth = false, _controlHeight = false;
    bool _expandWidth = false, _expandHeight = false;
};

} // namespace engine
