#include "engine/physics/ColliderSet.h"

#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

struct RoundOf {
    Vector2 center;
    float radius;
};

RoundOf Summary(const ColliderShape& s) {
    if (s.Kind() == ColliderShape::EnumShapeKind::Circle)
        return {s.CircleCenter(), s.CircleRadius()};
    return {{}, -1};
}

} // namespace

void ColliderSet::Clear() {
    _members.clear();
    _objects.clear();
    _bounds.clear();
    _keys.clear();
    _round.clear();
    _flags.clear();
    _listeners.clear();
    _gridBuilt = false;
    ++_version;
}

int ColliderSet::Add(Collider2D* c, bool listening) {
    const int index = Size();
    const ColliderShape& shape = c->WorldShape(); // as just filed
    const RoundOf round = Summary(shape);
    if (listening)
        _listeners.push_back(index);
    _members.push_back(c);
    _objects.push_back(c->GetSceneObject());
    _bounds.push_back(shape.GetBounds());
    _keys.push_back(BoxLanes::Key(shape.GetBounds()));
    _round.push_back({round.center, round.radius, c->Depth()});
    _flags.push_back(static_cast<uint8_t>((c->IsTrigger() ? TRIGGER : 0) | (listening ? LISTENING : 0)));
    _gridBuilt = false;
    return index;
}

bool ColliderSet::Refile(int index, const Collider2D* c, bool listening) {
    const size_t i = static_cast<size_t>(index);
    if (((_flags[i] & LISTENING) != 0) != listening)
        return false;
    const ColliderShape& shape = c->WorldShape(); // as just filed
    const Bounds& b = shape.GetBounds();
    Bounds& filed = _bounds[i];
    // Any change at all drops the grid; an unmoved set keeps it for the next frame.
    if (!(filed.Min == b.Min && filed.Max == b.Max)) {
        filed = b;
        _keys[i] = BoxLanes::Key(b);
        _gridBuilt = false;
        ++_version;
    }
    const RoundOf round = Summary(shape);
    _round[i] = {round.center, round.radius, c->Depth()};
    SetTrigger(index, c);
    return true;
}

void ColliderSet::SetTrigger(int index, const Collider2D* c) {
    if (index < 0 || index >= Size() || Member(index) != c)
        return;
    uint8_t& flags = _flags[static_cast<size_t>(index)];
    flags = static_cast<uint8_t>((flags & ~TRIGGER) | (c->IsTrigger() ? TRIGGER : 0));
}

int ColliderSet::Query(const Bounds& box, std::span<int> out, int searches) {
    const int n = Size();
    if (n <= SCAN_SIZE || (!_gridBuilt && searches <= SCAN_SEARCHES)) {
        // Without branches, as the grid's walk: the tests are unpredictable.
        int* at = out.data();
        const BoxLanes::Lanes probe = BoxLanes::Probe(box);
        const BoxLanes::Lanes* keys = _keys.data();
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

// A member filed as a circle is tested from its copy here; any other from its filed shape.
bool ColliderSet::Overlaps(int i, const ColliderShape& shape) const {
    const Round& r = _round[static_cast<size_t>(i)];
    if (r.radius >= 0) {
        if (shape.Kind() == ColliderShape::EnumShapeKind::Circle) // the common case, kept inline
            return ColliderShape::CirclesTouch(shape.CircleCenter(), shape.CircleRadius(), r.center, r.radius);
        return shape.OverlapsCircle(r.center, r.radius);
    }
    return shape.Overlaps(Member(i)->FiledShape());
}

bool ColliderSet::Touch(const ColliderSet& a, int i, const ColliderSet& b, int j) {
    const Round& ra = a._round[static_cast<size_t>(i)];
    const Round& rb = b._round[static_cast<size_t>(j)];
    if (ra.radius >= 0 && rb.radius >= 0)
        return ColliderShape::CirclesTouch(ra.center, ra.radius, rb.center, rb.radius);
    if (ra.radius >= 0)
        return b.Member(j)->FiledShape().OverlapsCircle(ra.center, ra.radius);
    if (rb.radius >= 0)
        return a.Member(i)->FiledShape().OverlapsCircle(rb.center, rb.radius);
    return a.Member(i)->FiledShape().Overlaps(b.Member(j)->FiledShape());
}

} // namespace engine
