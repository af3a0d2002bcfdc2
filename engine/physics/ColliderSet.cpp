/*
 * Files the colliders of one layer into parallel arrays that share one index, and finds those
 * whose bounds meet a box. Bounds lie in blocks of KEY_LANES so that Scan can compare a whole
 * block at once; Query chooses between that scan and a grid built on demand. Clearing the set,
 * changing a member's form and changing its trigger flag each advance `_version`.
 */
#include "engine/physics/ColliderSet.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/WideLanes.h"

namespace engine {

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

int ColliderSet::Add(Collider2D* c, bool listening) {
    const int index = Size();
    const ColliderShape& shape = c->WorldShape(); // as just filed
    if (listening)
        _listeners.push_back(index);
    _members.push_back(c);
    _objects.push_back(c->GetSceneObject());
    _serials.push_back(c->Serial());
    // A block is opened for the first of each KEY_LANES members. Its unused lanes hold NaN, which
    // fails every comparison in Scan, so they are never reported as members.
    if (index % KEY_LANES == 0) {
        constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
        KeyBlock& block = _keyBlocks.emplace_back();
        for (float* lanes : {block.minX, block.minY, block.maxX, block.maxY})
            std::fill_n(lanes, KEY_LANES, NaN);
    }
    // Refile writes to these slots and rewrites the flags, so all three must exist before it is
    // called.
    _places.emplace_back();
    _forms.emplace_back();
    _flags.push_back(static_cast<uint8_t>((c->IsTrigger() ? TRIGGER : 0) | (listening ? LISTENING : 0)));
    Refile(index, shape.GetBounds(), FiledBody::Of(shape, c->FiledShape(), c->Depth()));
    _gridBuilt = false;
    return index;
}

bool ColliderSet::Refile(int index, const Collider2D* c, bool listening) {
    const size_t i = static_cast<size_t>(index);
    // `_listeners` is only filled by Add, so a change in listening cannot be taken in here; false
    // is returned with the copies untouched.
    if (((_flags[i] & LISTENING) != 0) != listening)
        return false;
    const ColliderShape& shape = c->WorldShape(); // as just filed
    Refile(index, shape.GetBounds(), FiledBody::Of(shape, c->FiledShape(), c->Depth()));
    return true; // the trigger flag is current: every change is passed on at once
}

void ColliderSet::Refile(int index, const Bounds& b, const FiledBody& body) {
    const size_t i = static_cast<size_t>(index);
    Move(i, b, {body.center, body.radius, body.depth});
    const Form form{body.axisX, body.half, body.shape, body.rounded};
    // Bounds, centre, radius and depth are left out of the form, so a member that only moves does
    // not advance the version here.
    if (!(form == _forms[i])) {
        _forms[i] = form;
        ++_version;
    }
    const bool circle = form == Form{{1, 0}, {}, nullptr, true};
    _flags[i] = static_cast<uint8_t>((_flags[i] & ~CIRCLE) | (circle ? CIRCLE : 0));
}

void ColliderSet::SetTrigger(int index, const Collider2D* c) {
    // The index may be out of date; the member found there must still be this collider.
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
        // Inclusive comparisons, so bounds that only touch are reported.
        unsigned meets = wide::Bits((Load(b.minX) <= maxX) & (Load(b.minY) <= maxY) & (Load(b.maxX) >= minX) &
                                    (Load(b.maxY) >= minY));
        const int first = static_cast<int>(k * KEY_LANES);
        // Takes the lowest set bit and clears it: bits 1 and 3 give first + 1, then first + 3, so
        // indices come out ascending.
        for (; meets; meets &= meets - 1)
            *at++ = first + std::countr_zero(meets);
    }
    return static_cast<int>(at - out);
}

// `out` needs room for Size() indices, as Scan writes without checking its length.
int ColliderSet::Query(const Bounds& box, std::span<int> out, int searches) {
    const int n = Size();
    // A small set is scanned even when a grid exists; a larger one is scanned only while it has no
    // grid and few searches are expected to repay building one.
    if (n <= SCAN_SIZE || (!_gridBuilt && searches <= SCAN_SEARCHES))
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

} // namespace engine
