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
    _round.clear();
    _flags.clear();
    _listeners.clear();
    _gridBuilt = false;
}

int ColliderSet::Add(Collider2D* c, bool listening) {
    const int index = Size();
    const ColliderShape& shape = c->WorldShape();
    const RoundOf round = Summary(shape);
    if (listening)
        _listeners.push_back(index);
    _members.push_back(c);
    _objects.push_back(c->GetSceneObject());
    _bounds.push_back(shape.GetBounds());
    _round.push_back({round.center, round.radius, c->Depth()});
    _flags.push_back(static_cast<uint8_t>((c->IsTrigger() ? TRIGGER : 0) | (listening ? LISTENING : 0)));
    _gridBuilt = false;
    return index;
}

void ColliderSet::Refresh(int index, const Collider2D* c) {
    if (index < 0 || index >= Size() || Member(index) != c)
        return;
    const size_t i = static_cast<size_t>(index);
    const RoundOf round = Summary(c->WorldShape());
    _round[i] = {round.center, round.radius, c->Depth()};
    _flags[i] = static_cast<uint8_t>((_flags[i] & ~TRIGGER) | (c->IsTrigger() ? TRIGGER : 0));
}

void ColliderSet::Query(const Bounds& box, std::vector<int>& out, int searches) {
    const int n = Size();
    if (!_gridBuilt && searches <= SCAN_SEARCHES) {
        // Without branches, as the grid's walk: the tests are unpredictable.
        const size_t first = out.size();
        out.resize(first + static_cast<size_t>(n));
        int* at = out.data() + first;
        const Bounds* b = _bounds.data();
        for (int i = 0; i < n; ++i) {
            *at = i;
            at += (b[i].Min.x <= box.Max.x) & (box.Min.x <= b[i].Max.x) & (b[i].Min.y <= box.Max.y) &
                  (box.Min.y <= b[i].Max.y);
        }
        out.resize(static_cast<size_t>(at - out.data()));
        return;
    }
    if (!_gridBuilt) {
        _grid.Build(_bounds);
        _gridBuilt = true;
    }
    _grid.Query(box, out);
}

bool ColliderSet::Overlaps(int i, const ColliderShape& shape) const {
    const Round& r = _round[static_cast<size_t>(i)];
    if (r.radius >= 0 && shape.Kind() == ColliderShape::EnumShapeKind::Circle)
        return ColliderShape::CirclesTouch(shape.CircleCenter(), shape.CircleRadius(), r.center, r.radius);
    return shape.Overlaps(Member(i)->WorldShape());
}

bool ColliderSet::Touch(const ColliderSet& a, int i, const ColliderSet& b, int j) {
    const Round& ra = a._round[static_cast<size_t>(i)];
    const Round& rb = b._round[static_cast<size_t>(j)];
    if (ra.radius >= 0 && rb.radius >= 0)
        return ColliderShape::CirclesTouch(ra.center, ra.radius, rb.center, rb.radius);
    return a.Member(i)->WorldShape().Overlaps(b.Member(j)->WorldShape());
}

} // namespace engine
