#include "engine/physics/ColliderSet.h"

#include "engine/physics/Collider2D.h"

namespace engine {

void ColliderSet::Clear() {
    _members.clear();
    _objects.clear();
    _bounds.clear();
    _keys.clear();
    _bodies.clear();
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
    _bounds.push_back(shape.GetBounds());
    _keys.push_back(BoxLanes::Key(shape.GetBounds()));
    _bodies.push_back(FiledBody::Of(shape, c->FiledShape(), c->Depth()));
    _flags.push_back(static_cast<uint8_t>((c->IsTrigger() ? TRIGGER : 0) | (listening ? LISTENING : 0)));
    _gridBuilt = false;
    return index;
}

bool ColliderSet::Refile(int index, const Collider2D* c, bool listening) {
    const size_t i = static_cast<size_t>(index);
    if (((_flags[i] & LISTENING) != 0) != listening)
        return false;
    const ColliderShape& shape = c->WorldShape(); // as just filed
    Refile(index, shape.GetBounds(), FiledBody::Of(shape, c->FiledShape(), c->Depth()));
    return true; // the trigger flag is current: every change is passed on at once
}

void ColliderSet::Refile(int index, const Bounds& b, const FiledBody& body) {
    const size_t i = static_cast<size_t>(index);
    Bounds& filed = _bounds[i];
    // Any change at all drops the grid; an unmoved set keeps it for the next frame.
    if (!(filed.Min == b.Min && filed.Max == b.Max)) {
        filed = b;
        _keys[i] = BoxLanes::Key(b);
        _gridBuilt = false;
        ++_version;
    }
    FiledBody& filedBody = _bodies[i];
    if (!(body == filedBody))
        ++_version; // a turn within the same bounds, or a new depth: not the grid's, but the snapshot's
    filedBody = body;
}

void ColliderSet::SetTrigger(int index, const Collider2D* c) {
    if (index < 0 || index >= Size() || Member(index) != c)
        return;
    uint8_t& flags = _flags[static_cast<size_t>(index)];
    const uint8_t now = static_cast<uint8_t>((flags & ~TRIGGER) | (c->IsTrigger() ? TRIGGER : 0));
    if (now != flags)
        ++_version;
    flags = now;
}

int ColliderSet::Query(const Bounds& box, std::span<int> out, int searches) {
    const int n = Size();
    if (n <= SCAN_SIZE || (!_gridBuilt && searches <= SCAN_SEARCHES)) {
        // Without branches, as the grid's walk: the tests are unpredictable.
        int* at = out.data();
        const BoxLanes::Lanes probe = BoxLanes::Probe(box);
        const BoxLanes::Lanes* keys = _keys.data();
        // Unrolled: the contact pass scans thousands of members for each listener.
#pragma GCC unroll 4
        for (int i = 0; i < n; ++i) {
            *at = i;
            at += BoxLanes::Meets(keys[i], probe);
        }
        return static_cast<int>(at - out.data());
    }
    if (!_gridBuilt) {
        _grid.Build(_bounds);
        _gridBuilt = true;
    }
    return _grid.Query(box, out);
}

} // namespace engine
