/*
 * Lines children up along a main axis, picked by _vertical, and aligns or stretches each one on
 * the cross axis. Need and Place both run Sizes first, so the size asked for and the final layout
 * start from the same child sizes. Place then adds any shared free space and positions the
 * children in list order.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Sizes(std::vector<Child>& children) {
    for (Child& c : children) {
        if (_controlWidth || _controlHeight) {
            c.preferred = PreferredOf(*c.rt, c.size);
            if (_controlWidth)
                c.size.x = c.preferred.x;
            if (_controlHeight)
                c.size.y = c.preferred.y;
        }
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::Need(std::vector<Child>& children) {
    Sizes(children);
    Vector2 need;
    for (const Child& c : children) {
        if (_vertical) {
            need.x = std::max(need.x, c.size.x);
            need.y += c.size.y;
        } else {
            need.x += c.size.x;
            need.y = std::max(need.y, c.size.y);
        }
    }
    // Needs at least one child: the size is unsigned, so an empty list would wrap to a huge gap.
    float gaps = _spacing * static_cast<float>(children.size() - 1);
    (_vertical ? need.y : need.x) += gaps;
    return need;
}

void HorizontalOrVerticalLayoutGroup::Place(const RectF& inner, std::vector<Child>& children) {
    Sizes(children);
    // Force-expand counts only on an axis whose size the group controls.
    bool expandMain = _vertical ? _expandHeight && _controlHeight : _expandWidth && _controlWidth;
    bool expandCross = _vertical ? _expandWidth && _controlWidth : _expandHeight && _controlHeight;
    float mainSpace = _vertical ? inner.h : inner.w, crossSpace = _vertical ? inner.w : inner.h;
    float total = _spacing * static_cast<float>(children.size() - 1);
    for (const Child& c : children)
        total += _vertical ? c.size.y : c.size.x;
    float extra = mainSpace - total;
    float share = expandMain && extra > 0 ? extra / static_cast<float>(children.size()) : 0;
    Vector2 align = AlignFraction();
    // Three children of 50 with spacing 10 in 300 leave 130 free: expanding gives each a third,
    // otherwise a centred row starts at 65. Children that overflow start at 0 and run past the far
    // edge.
    float at = share > 0 || extra < 0 ? 0 : extra * (_vertical ? align.y : align.x);
    for (Child& c : children) {
        // References into c.size, so the growth below reaches both Put and the advance to the next
        // child.
        float& main = _vertical ? c.size.y : c.size.x;
        float& cross = _vertical ? c.size.x : c.size.y;
        main += share;
        if (expandCross)
            cross = crossSpace;
        float crossAt = (crossSpace - cross) * (_vertical ? align.x : align.y);
        if (_vertical)
            Put(*c.rt, inner.x + crossAt, inner.y + at, c.size);
        else
            Put(*c.rt, inner.x + at, inner.y + crossAt, c.size);
        at += main + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ReadFields(const FieldReader& fields) {
    LayoutGroup::ReadFields(fields);
    fields.Read("spacing", _spacing);
    fields.Read("childControlWidth", _controlWidth);
    fields.Read("childControlHeight", _controlHeight);
    fields.Read("childForceExpandWidth", _expandWidth);
    fields.Read("childForceExpandHeight", _expandHeight);
}

} // namespace engine
