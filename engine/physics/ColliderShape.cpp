#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_collision.h>

#include "engine/core/Assert.h"

namespace engine {

namespace {

const b2Transform& Identity() {
    static const b2Transform xf = [] {
        b2Transform t;
        t.SetIdentity();
        return t;
    }();
    return xf;
}

// Exact circle against convex polygon (counter-clockwise, outward normals, at least three, none
// degenerate), finding the nearest feature as Box2D's polygon-circle contact does.
bool CircleTouchesPolygon(b2Vec2 c, float r, const b2PolygonShape& polygon) {
    const int n = polygon.m_count;
    int edge = 0;
    float separation = -b2_maxFloat;
    for (int i = 0; i < n; ++i) {
        const float s = b2Dot(polygon.m_normals[i], c - polygon.m_vertices[i]);
        if (s > r)
            return false;
        if (s > separation) {
            separation = s;
            edge = i;
        }
    }
    if (separation <= 0)
        return true; // centre inside
    const b2Vec2 v1 = polygon.m_vertices[edge];
    const b2Vec2 v2 = polygon.m_vertices[edge + 1 < n ? edge + 1 : 0];
    bool touches = true;
    if (b2Dot(c - v1, v2 - v1) <= 0) {
        touches = b2DistanceSquared(c, v1) <= r * r;
    } else if (b2Dot(c - v2, v1 - v2) <= 0) {
        touches = b2DistanceSquared(c, v2) <= r * r;
    }
    return touches;
}

// Exact and without branches: the distance from the centre to the rectangle, in its axes.
bool CircleTouchesBox(Vector2 c, float r, Vector2 center, Vector2 axisX, Vector2 axisY, Vector2 half) {
    const Vector2 d = c - center;
    const float ex = std::max(std::fabs(d.x * axisX.x + d.y * axisX.y) - half.x, 0.0f);
    const float ey = std::max(std::fabs(d.x * axisY.x + d.y * axisY.y) - half.y, 0.0f);
    return ex * ex + ey * ey <= r * r;
}

bool CircleTouchesSegment(b2Vec2 c, float radius, const b2EdgeShape& edge) {
    const b2Vec2 d = edge.m_vertex2 - edge.m_vertex1;
    const float len2 = b2Dot(d, d);
    float t = len2 > 0 ? b2Dot(c - edge.m_vertex1, d) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const b2Vec2 nearest = edge.m_vertex1 + t * d;
    const float r = radius + edge.m_radius;
    return b2DistanceSquared(c, nearest) <= r * r;
}

} // namespace

void ColliderShape::SetEmpty() {
    _kind = EnumShapeKind::Undefined;
    _bounds = {};
}

void ColliderShape::Assign(const ColliderShape& other) {
    _kind = other._kind;
    _bounds = other._bounds;
    switch (_kind) {
    case EnumShapeKind::Circle:
        _circle = other._circle;
        break;
    case EnumShapeKind::Convex:
        _polygon = other._polygon;
        _plainPolygon = other._plainPolygon;
        _isBox = other._isBox;
        _box = other._box;
        break;
    case EnumShapeKind::Capsule:
        _edge = other._edge;
        break;
    case EnumShapeKind::Compound:
        _pieces.assign(other._pieces.begin(), other._pieces.end());
        break;
    case EnumShapeKind::Undefined:
        break;
    }
}

void ColliderShape::FillPolygon(b2PolygonShape& shape, const Vector2* v, int count, bool reversed) {
    ENGINE_ASSERT(count <= MAX_CONVEX_VERTICES, "a convex shape has at most MAX_CONVEX_VERTICES vertices");
    count = std::clamp(count, 0, MAX_CONVEX_VERTICES);
    // Filled by hand rather than through Set(): that one rebuilds a hull and replaces
    // degenerate input by a unit box. Overlap tests read only the vertices and the radius.
    b2Vec2 sum(0, 0);
    for (int i = 0; i < count; ++i) {
        const Vector2 p = v[reversed ? count - 1 - i : i];
        shape.m_vertices[i].Set(p.x, p.y);
        sum += shape.m_vertices[i];
    }
    for (int i = 0; i < count; ++i) {
        b2Vec2 edge = shape.m_vertices[(i + 1) % count] - shape.m_vertices[i];
        b2Vec2 n(edge.y, -edge.x);
        float len = n.Length();
        shape.m_normals[i] = len > 1e-12f ? b2Vec2(n.x / len, n.y / len) : b2Vec2(0, 0);
    }
    shape.m_count = count;
    shape.m_centroid = count > 0 ? b2Vec2(sum.x / count, sum.y / count) : b2Vec2(0, 0);
    shape.m_radius = 0;
}

Bounds ColliderShape::PolygonBounds(const b2PolygonShape& shape) {
    Bounds b{{shape.m_vertices[0].x, shape.m_vertices[0].y}, {shape.m_vertices[0].x, shape.m_vertices[0].y}};
    for (int i = 1; i < shape.m_count; ++i) {
        Vector2 p{shape.m_vertices[i].x, shape.m_vertices[i].y};
        b.Encapsulate({p, p});
    }
    return b;
}

void ColliderShape::SetConvex(const Vector2* vertices, int count, bool reversed) {
    if (count < 1) {
        SetEmpty();
        return;
    }
    _kind = EnumShapeKind::Convex;
    _isBox = false;
    FillPolygon(_polygon, vertices, count, reversed);
    _bounds = PolygonBounds(_polygon);
    _plainPolygon = _polygon.m_count >= 3;
    for (int i = 0; i < _polygon.m_count; ++i)
        _plainPolygon = _plainPolygon && !(_polygon.m_normals[i].x == 0 && _polygon.m_normals[i].y == 0);
}

void ColliderShape::SetBox(Vector2 center, Vector2 axisX, Vector2 axisY, Vector2 half) {
    const Vector2 x = axisX * half.x;
    const Vector2 y = axisY * half.y;
    const Vector2 corners[4] = {center - x - y, center + x - y, center + x + y, center - x + y};
    // Counter-clockwise when the axes turn that way.
    SetConvex(corners, 4, axisX.x * axisY.y - axisX.y * axisY.x < 0);
    _isBox = true;
    _box = {center, axisX, axisY, half};
}

void ColliderShape::SetCapsule(Vector2 a, Vector2 b, float radius) {
    if ((a - b).SqrLength() < 1e-12f) {
        SetCircle((a + b) * 0.5f, radius);
        return;
    }
    _kind = EnumShapeKind::Capsule;
    radius = std::max(radius, 0.0f);
    _edge.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
    _edge.m_radius = radius;
    _bounds = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    _bounds.Expand(radius);
}

void ColliderShape::ResizePieces(int count) {
    ENGINE_ASSERT(count >= 0, "a negative number of pieces");
    _pieces.resize(static_cast<size_t>(std::max(count, 0)));
}

void ColliderShape::SetPiece(int index, const Vector2* vertices, int count, bool reversed) {
    ENGINE_ASSERT(index >= 0 && static_cast<size_t>(index) < _pieces.size(), "piece index outside ResizePieces' count");
    if (index < 0 || static_cast<size_t>(index) >= _pieces.size())
        return;
    FillPolygon(_pieces[static_cast<size_t>(index)], vertices, count, reversed);
}

void ColliderShape::FinishPieces() {
    if (_pieces.empty()) {
        SetEmpty();
        return;
    }
    _kind = EnumShapeKind::Compound;
    _bounds = PolygonBounds(_pieces[0]);
    for (size_t i = 1; i < _pieces.size(); ++i)
        _bounds.Encapsulate(PolygonBounds(_pieces[i]));
}

int ColliderShape::PieceCount() const {
    switch (_kind) {
    case EnumShapeKind::Circle:
    case EnumShapeKind::Convex:
    case EnumShapeKind::Capsule:
        return 1;
    case EnumShapeKind::Compound:
        return static_cast<int>(_pieces.size());
    case EnumShapeKind::Undefined:
        break;
    }
    return 0;
}

const b2Shape* ColliderShape::Piece(int index) const {
    switch (_kind) {
    case EnumShapeKind::Circle:
        return &_circle;
    case EnumShapeKind::Convex:
        return &_polygon;
    case EnumShapeKind::Capsule:
        return &_edge;
    case EnumShapeKind::Compound:
        return &_pieces[static_cast<size_t>(index)];
    case EnumShapeKind::Undefined:
        break;
    }
    return nullptr;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (other._kind == EnumShapeKind::Circle)
        return OverlapsCircle(other.CircleCenter(), other.CircleRadius());
    if (_kind == EnumShapeKind::Circle)
        return other.OverlapsCircle(CircleCenter(), CircleRadius());
    if (IsEmpty() || other.IsEmpty() || !_bounds.Intersects(other._bounds))
        return false;
    const int na = PieceCount();
    const int nb = other.PieceCount();
    for (int i = 0; i < na; ++i) {
        const b2Shape* a = Piece(i);
        for (int j = 0; j < nb; ++j)
            if (b2TestOverlap(a, 0, other.Piece(j), 0, Identity(), Identity()))
                return true;
    }
    return false;
}

bool ColliderShape::OverlapsCircle(Vector2 center, float radius) const {
    if (_kind == EnumShapeKind::Circle)
        return CirclesTouch(CircleCenter(), CircleRadius(), center, radius);
    if (IsEmpty() || !_bounds.Intersects(Bounds::FromCenter(center, {radius, radius})))
        return false;
    const b2Vec2 c(center.x, center.y);
    if (_kind == EnumShapeKind::Capsule)
        return CircleTouchesSegment(c, radius, _edge);
    if (_kind == EnumShapeKind::Convex && _isBox)
        return CircleTouchesBox(center, radius, _box.center, _box.axisX, _box.axisY, _box.half);
    if (_kind == EnumShapeKind::Convex && _plainPolygon)
        return CircleTouchesPolygon(c, radius, _polygon);
    b2CircleShape circle;
    circle.m_p = c;
    circle.m_radius = radius;
    for (int i = 0; i < PieceCount(); ++i)
        if (b2TestOverlap(Piece(i), 0, &circle, 0, Identity(), Identity()))
            return true;
    return false;
}

} // namespace engine
