#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/RectF.h"

namespace engine {

class RectTransform;

// Where children sit in the free space: upper/middle/lower by left/center/right.
enum class EnumChildAlignment {
    Undefined = 0,
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Base of the layout groups: each layout places the object's active children (those with a
// rect transform) inside its rect less the padding, before they are laid out themselves.
// Children are anchored to the group's top-left corner while it controls them.
//
// Template fields: padding ([left, right, top, bottom]), childAlignment ("upperLeft" ...
// "lowerRight", as UIText's alignment).
class LayoutGroup : public Component {
public:
    RectPadding Padding() const { return _padding; }
    void SetPadding(RectPadding p) { _padding = p; }
    EnumChildAlignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(EnumChildAlignment a) { _alignment = a; }

    // Places the children in the group's rect (local to the group).
    void Arrange(RectTransform& self, const RectF& rect);
    // The size the children need, padding included.
    Vector2 PreferredSize(RectTransform& self);

    // The size a rect transform asks for in layouts: its group's, its graphic's, else ownSize.
    static Vector2 PreferredOf(RectTransform& rt, Vector2 ownSize);

    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

protected:
    // Children in layout order, with their current sizes in the group's rect.
    struct Child {
        RectTransform* rt;
        Vector2 size;
        Vector2 preferred;
    };
    // inner: x, y are the padding's offsets from the rect's top-left corner (y downwards).
    virtual void Place(const RectF& inner, std::vector<Child>& children) = 0;
    virtual Vector2 Need(std::vector<Child>& children) = 0;
    // Alignment as fractions of free space: x 0 left .. 1 right, y 0 top .. 1 bottom.
    Vector2 AlignFraction() const;
    // Puts a child's top-left corner at (x, y) from the group rect's top-left (y downwards).
    static void Put(RectTransform& child, float x, float y, Vector2 size);

private:
    void Collect(RectTransform& self, const RectF& rect);

    RectPadding _padding;
    EnumChildAlignment _alignment = EnumChildAlignment::UpperLeft;
    Ref<RectTransform> _rect;
    std::vector<Child> _children;
};

} // namespace engine
