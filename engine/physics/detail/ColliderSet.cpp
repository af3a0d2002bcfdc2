/*
 * Keeps a layer's colliders in parallel arrays, where one index names the same member throughout,
 * with their bounds packed in blocks of lanes. Insert, Update and Remove write the snapshot, and a
 * change of bounds or membership drops the grid. Query then reads either the bounds blocks,
 * through Scan, or the grid, which it builds again first if it was dropped. Validate checks the
 * arrays against each other and against the colliders, changing nothing.
 */
#include "engine/physics/detail/ColliderSet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <bit>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsTuning.h"
#include "engine/physics/detail/WideLanes.h"

namespace engine::detail {

// The version goes up rather than back to zero, so a version noted before the clear cannot match a
// later state. The grid's boxes may stay, since the next build overwrites them.
void ColliderSet::Clear() {
    _members.clear();
    _objects.clear();
    _serials.clear();
    _keyBlocks.clear();
    _places.clear();
    _forms.clear();
    _flags.clear();
    _listeners.clear();
    _gridBuilt = false;
    ++_version;
}

int ColliderSet::Insert(Collider2D* c, const ColliderShape* copy, bool listening) {
    const int index = Size();
    const ColliderShape& shape = c->WorldShape(); // as just refreshed
    if (listening)
        _listeners.push_back(index);
    _members.push_back(c);
    _objects.push_back(c->GetSceneObject());
    _serials.push_back(c->Serial());
    // Members 0, 8, 16 and so on open a new block. Its lanes start as NaN, which also makes Move
    // see the first bounds as changed, since NaN equals nothing.
    if (index % KEY_LANES == 0) {
        constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
        KeyBlock& block = _keyBlocks.emplace_back();
        for (float* lanes : {block.minX, block.minY, block.maxX, block.maxY})
            std::fill_n(lanes, KEY_LANES, NaN);
    }
    _places.emplace_back();
    _forms.emplace_back();
    // Must be in place before Update, which reads this byte and replaces only its circle bit.
    _flags.push_back(static_cast<uint8_t>((c->IsTrigger() ? TRIGGER : 0) | (listening ? LISTENING : 0)));
    Update(index, shape.GetBounds(), ProxyBody::Of(shape, copy, c->Depth()));
    _gridBuilt = false;
    return index;
}

bool ColliderSet::Update(int index, const Collider2D* c, const ColliderShape* copy, bool listening) {
    const size_t i = static_cast<size_t>(index);
    // Returns before anything is written, so a refused member keeps its old snapshot and the
    // listener list still matches the flags.
    if (((_flags[i] & LISTENING) != 0) != listening)
        return false;
    const ColliderShape& shape = c->WorldShape(); // as just refreshed
    Update(index, shape.GetBounds(), ProxyBody::Of(shape, copy, c->Depth()));
    return true; // the trigger flag is current: every change is passed on at once
}

void ColliderSet::Update(int index, const Bounds& b, const ProxyBody& body) {
    const size_t i = static_cast<size_t>(index);
    Move(i, b, {body.center, body.radius, body.depth});
    const Form form{body.axisX, body.half, body.shape, body.rounded};
    // Move has already counted a change of bounds or place; this counts a change of form, such as
    // a turn that leaves both alike.
    if (!(form == _forms[i])) {
        _forms[i] = form;
        ++_version;
    }
    // A circle has the default axis, zero half sizes and no shape copy. Body rebuilds it from the
    // place alone when the flag is set, so the flag must follow the form.
    const bool circle = form == Form{{1, 0}, {}, nullptr, true};
    _flags[i] = static_cast<uint8_t>((_flags[i] & ~CIRCLE) | (circle ? CIRCLE : 0));
}

Collider2D* ColliderSet::Remove(int index) {
    const size_t i = static_cast<size_t>(index);
    const size_t last = _members.size() - 1;
    // The listener list stays in member order.
    std::erase(_listeners, index);
    // The last index is the largest, so if that member listens it stands at the back of the list.
    // With listeners {1, 4, 9} and 9 last, removing 4 leaves {1, 9}, then 9 is taken off and 4
    // inserted: {1, 4}.
    if (i != last) {
        if (!_listeners.empty() && _listeners.back() == static_cast<int>(last)) {
            _listeners.pop_back();
            _listeners.insert(std::lower_bound(_listeners.begin(), _listeners.end(), index), index);
        }
        _members[i] = _members[last];
        _objects[i] = _objects[last];
        _serials[i] = _serials[last];
        SetKey(i, BoundsOf(static_cast<int>(last)));
        _places[i] = _places[last];
        _forms[i] = _forms[last];
        _flags[i] = _flags[last];
    }
    _members.pop_back();
    _objects.pop_back();
    _serials.pop_back();
    _places.pop_back();
    _forms.pop_back();
    _flags.pop_back();
    // When the last index is a multiple of eight, its block held no other member and goes.
    // Otherwise the vacated lane must return to NaN, or Scan would report an index past the end.
    if (last % KEY_LANES == 0) {
        _keyBlocks.pop_back();
    } else {
        constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
        SetKey(last, {{NaN, NaN}, {NaN, NaN}});
    }
    // A grid built earlier still holds the old indices, even when no bounds changed.
    _gridBuilt = false;
    ++_version;
    return i != last ? _members[i] : nullptr;
}

void ColliderSet::SetTrigger(int index, const Collider2D* c) {
    // An index that no longer names this collider is ignored, so another member's flag is not
    // overwritten.
    if (index < 0 || index >= Size() || Member(index) != c)
        return;
    uint8_t& flags = _flags[static_cast<size_t>(index)];
    const uint8_t now = static_cast<uint8_t>((flags & ~TRIGGER) | (c->IsTrigger() ? TRIGGER : 0));
    if (now != flags)
        ++_version;
    flags = now;
}

// The contact pass scans thousands of members for each listener, and few of them meet it: the
// blocks that meet nothing, most of them, cost a handful of instructions.
WIDE_LANES_CLONES int ColliderSet::Scan(const Bounds& box, int* out) const {
    static_assert(KEY_LANES == wide::LANES);
    using wide::Load;
    using wide::Splat;
    const wide::Lanes minX = Splat(box.Min.x), minY = Splat(box.Min.y);
    const wide::Lanes maxX = Splat(box.Max.x), maxY = Splat(box.Max.y);
    int* at = out;
    const size_t blocks = _keyBlocks.size();
    for (size_t k = 0; k < blocks; ++k) {
        const KeyBlock& b = _keyBlocks[k];
        // Two boxes meet when each starts no later than the other ends, on both axes; equal edges
        // count. A NaN lane fails its compares, so its bit stays clear.
        unsigned meets = wide::Bits((Load(b.minX) <= maxX) & (Load(b.minY) <= maxY) & (Load(b.maxX) >= minX) &
                                    (Load(b.maxY) >= minY));
        const int first = static_cast<int>(k * KEY_LANES);
        // Each turn writes the lowest set bit's member and clears that bit. In block 2, bits 2 and
        // 5 give 16 + 2 = 18 and 16 + 5 = 21, so the indices come out ascending.
        for (; meets; meets &= meets - 1)
            *at++ = first + std::countr_zero(meets);
    }
    return static_cast<int>(at - out);
}

int ColliderSet::Query(const Bounds& box, std::span<int> out, int searches) {
    const int n = Size();
    const tuning::QueryPath forced = tuning::forcedQueryPath;
    // Left to choose, a small set is scanned even if its grid stands; a larger one is scanned only
    // when the grid would have to be built for few searches.
    const bool scan = forced == tuning::QueryPath::Auto
                          ? n <= tuning::SET_SCAN_SIZE || (!_gridBuilt && searches <= tuning::SET_SCAN_SEARCHES)
                          : forced == tuning::QueryPath::Scan;
    if (scan)
        return Scan(box, out.data());
    if (!_gridBuilt) {
        _gridBoxes.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            _gridBoxes[static_cast<size_t>(i)] = BoundsOf(i);
        _grid.Build(_gridBoxes);
        _gridBuilt = true;
    }
    return _grid.Query(box, out);
}

Status ColliderSet::Validate() const {
    const size_t n = _members.size();
    // The block count rounds up: 9 members need (9 + 7) / 8 = 2 blocks.
    if (_objects.size() != n || _serials.size() != n || _places.size() != n || _forms.size() != n ||
        _flags.size() != n || _keyBlocks.size() != (n + KEY_LANES - 1) / KEY_LANES)
        return Problem("the set's arrays differ in length");
    std::vector<int> listening;
    for (size_t i = 0; i < n; ++i) {
        const int index = static_cast<int>(i);
        const std::string at = "member " + std::to_string(i);
        const Collider2D* c = _members[i];
        if (!c || _objects[i] != c->GetSceneObject() || _serials[i] != c->Serial())
            return Problem("its object or serial is not its collider's", {}, at);
        if (IsTrigger(index) != c->IsTrigger())
            return Problem("its trigger flag is not its collider's", {}, at);
        const Form& f = _forms[i];
        const bool circle = f == Form{{1, 0}, {}, nullptr, true};
        if (((_flags[i] & CIRCLE) != 0) != circle)
            return Problem("its circle flag does not match its form", {}, at);
        if (!f.rounded && !f.shape)
            return Problem("it is neither rounded nor has a shape copy", {}, at);
        if (IsListening(index))
            listening.push_back(index);
        // Compared only while the grid stands, as the boxes may be out of date once it is dropped.
        if (_gridBuilt && !(_gridBoxes[i].Min == BoundsOf(index).Min && _gridBoxes[i].Max == BoundsOf(index).Max))
            return Problem("the grid was built from other bounds", {}, at);
    }
    // Gathered in index order, so this also catches a list with the right members in the wrong
    // order.
    if (listening != _listeners)
        return Problem("the listener list is not the listening members");
    // With 9 members, lanes 9 to 15 are checked. One NaN field is enough, because Scan needs all
    // four compares to hold.
    for (size_t i = n; i < _keyBlocks.size() * KEY_LANES; ++i) {
        const KeyBlock& b = _keyBlocks[i / KEY_LANES];
        if (!std::isnan(b.minX[i % KEY_LANES]))
            return Problem("a padding lane past the last member could meet a box", {}, "lane " + std::to_string(i));
    }
    return {};
}

} // namespace engine::detail
