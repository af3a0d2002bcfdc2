/*
 * Holds one world-space shape, tagged by kind, and tests pairs of them for overlap. Circles and
 * rectangles are stored inline; polygons, capsules and compound pieces live in a block that
 * EnsureOthers allocates on first need and later shapes reuse. Overlaps hands any pair with a
 * circle to OverlapsCircle, which has direct tests for the common kinds; other pairs pass a bounds
 * check and go to Box2D piece by piece, under identity transforms because the vertices are already
 * in world space. A compound is made by ResizePieces, then SetPiece for each piece, then
 * FinishPieces, which sets the kind and bounds.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_collision.h>

#include "engine/core/Assert.h"

namespace engine {

namespace {

const b2Transform& Identity() {
    // Box2D's default constructor leaves the transform uninitialised, so it is set once here and
    // shared.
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
        // The polygon lies wholly behind each edge's line, so a centre more than r in front of one
        // rules out contact at once.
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
    // The centre lies past the edge's start, so the corner is nearest. For the square from (0,0)
    // to (2,2) and a centre at (-3,-4) with r 4.5, the separations 3 and 4 pass the loop, but the
    // squared corner distance 25 exceeds 20.25. Between the two corners the loop's test has
    // already proved contact.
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
    // How far the centre lies beyond the rectangle along each axis, zero when within it. The axes
    // must be unit and perpendicular for the squares to add up: half (1,1) and an offset of (4,5)
    // leave 3 and 4, so a radius of 5 just touches.
    const float ex = std::max(std::fabs(d.x * axisX.x + d.y * axisX.y) - half.x, 0.0f);
    const float ey = std::max(std::fabs(d.x * axisY.x + d.y * axisY.y) - half.y, 0.0f);
    return ex * ex + ey * ey <= r * r;
}

bool CircleTouchesSegment(b2Vec2 c, float radius, const b2EdgeShape& edge) {
    const b2Vec2 d = edge.m_vertex2 - edge.m_vertex1;
    const float len2 = b2Dot(d, d);
    // A segment of no length is treated as its first point, which avoids dividing by zero.
    float t = len2 > 0 ? b2Dot(c - edge.m_vertex1, d) / len2 : 0.0f;
    // Past an end the nearest point is that end: for (0,0) to (4,0) and a centre at (6,0), t is
    // 1.5 and becomes 1.
    t = std::clamp(t, 0.0f, 1.0f);
    const b2Vec2 nearest = edge.m_vertex1 + t * d;
    const float r = radius + edge.m_radius;
    return b2DistanceSquared(c, nearest) <= r * r;
}

template <class Point>
Bounds BoundsOf(const Point* points, int count) {
    // The first point is read without a check, so count must be at least 1.
    Bounds b{{points[0].x, points[0].y}, {points[0].x, points[0].y}};
    for (int i = 1; i < count; ++i) {
        const Vector2 p{points[i].x, points[i].y};
        b.Encapsulate({p, p});
    }
    return b;
}

// A rectangle's corners in its polygon's order, counter-clockwise; true when its axes turn
// clockwise (a mirrored transform), which reverses that order.
inline bool BoxCorners(const ColliderShape::Box& box, Vector2 (&corners)[4]) {
    const Vector2 x = box.axisX * box.half.x;
    const Vector2 y = box.axisY * box.half.y;
    const Vector2 c = box.center;
    // The sign of the cross product tells the turn. Axes (1,0) and (0,-1) give -1, and with half
    // (1,1) about the origin the reversed order is (-1,-1), (1,-1), (1,1), (-1,1),
    // counter-clockwise again.
    const bool reversed = box.axisX.x * box.axisY.y - box.axisX.y * box.axisY.x < 0;
    if (reversed) {
        corners[0] = c - x + y;
        corners[1] = c + x + y;
        corners[2] = c + x - y;
        corners[3] = c - x - y;
    } else {
        corners[0] = c - x - y;
        corners[1] = c + x - y;
        corners[2] = c + x + y;
        corners[3] = c - x + y;
    }
    return reversed;
}

// The rectangle's polygon: its edges run along the unit axes, so the normals are the axes
// turned, with no square root.
void FillBoxPolygon(const ColliderShape::Box& box, b2PolygonShape& shape) {
    Vector2 corners[4];
    const bool reversed = BoxCorners(box, corners);
    // In reversed order the second edge runs from c + x + y to c + x - y, against axisY.
    const Vector2 ey = reversed ? -box.axisY : box.axisY;
    const Vector2 along[4] = {box.axisX, ey, -box.axisX, -ey}; // each edge's direction
    for (int i = 0; i < 4; ++i) {
        shape.m_vertices[i].Set(corners[i].x, corners[i].y);
        // A quarter turn clockwise points outward on a counter-clockwise outline: the bottom edge
        // (1,0) gets the normal (0,-1).
        shape.m_normals[i].Set(along[i].y, -along[i].x);
    }
    shape.m_count = 4;
    shape.m_centroid.Set(box.center.x, box.center.y);
    shape.m_radius = 0;
}

// Only the vertices and normals in use.
void CopyPolygon(b2PolygonShape& to, const b2PolygonShape& from) {
    std::copy_n(from.m_vertices, from.m_count, to.m_vertices);
    std::copy_n(from.m_normals, from.m_count, to.m_normals);
    to.m_count = from.m_count;
    to.m_centroid = from.m_centroid;
    to.m_radius = from.m_radius;
}

} // namespace

// The circle and rectangle part, then the pointer to the rest (see the members).
static_assert(sizeof(ColliderShape) == 64 + sizeof(void*));

void ColliderShape::SetEmpty() {
    // Only the kind and bounds are reset; the old shape's data and the allocated block stay, and
    // must not be read under this kind.
    _kind = EnumShapeKind::Undefined;
    _bounds = {};
}

ColliderShape::Others& ColliderShape::EnsureOthers() {
    if (!_others)
        _others = std::make_unique<Others>();
    return *_others;
}

void ColliderShape::Assign(const ColliderShape& other) {
    _kind = other._kind;
    _bounds = other._bounds;
    // Only the data the kind uses is copied, so a circle or rectangle needs no allocation, and
    // this shape's other fields keep stale values.
    switch (_kind) {
    case EnumShapeKind::Circle:
        _circleCenter = other._circleCenter;
        _circleRadius = other._circleRadius;
        break;
    case EnumShapeKind::Convex:
        _plainPolygon = other._plainPolygon;
        _isBox = other._isBox;
        if (_isBox)
            _box = other._box;
        else
            CopyPolygon(EnsureOthers().polygon, other._others->polygon);
        break;
    case EnumShapeKind::Capsule:
        EnsureOthers().edge = other._others->edge;
        break;
    case EnumShapeKind::Compound:
        EnsureOthers().pieces.assign(other._others->pieces.begin(), other._others->pieces.end());
        break;
    case EnumShapeKind::Undefined:
        break;
    }
}

void ColliderShape::FillPolygon(b2PolygonShape& shape, const Vector2* v, int count, bool reversed) {
    ENGINE_ASSERT(count <= MAX_CONVEX_VERTICES, "a convex shape has at most MAX_CONVEX_VERTICES vertices");
    // Box2D's vertex array has a fixed size, so the count is limited before anything is written.
    count = std::clamp(count, 0, MAX_CONVEX_VERTICES);
    // Filled by hand rather than through Set(): that one rebuilds a hull and replaces
    // degenerate input by a unit box. Overlap tests read only the vertices and the radius.
    b2Vec2 sum(0, 0);
    for (int i = 0; i < count; ++i) {
        // Callers pass reversed for clockwise input, as the normals below point outward only on a
        // counter-clockwise outline. With count 4 the source order becomes 3, 2, 1, 0.
        const Vector2 p = v[reversed ? count - 1 - i : i];
        shape.m_vertices[i].Set(p.x, p.y);
        sum += shape.m_vertices[i];
    }
    for (int i = 0; i < count; ++i) {
        b2Vec2 edge = shape.m_vertices[i + 1 < count ? i + 1 : 0] - shape.m_vertices[i];
        b2Vec2 n(edge.y, -edge.x);
        float len = n.Length();
        // Repeated vertices make an edge with no direction; its zero normal is the mark SetConvex
        // looks for.
        shape.m_normals[i] = len > 1e-12f ? b2Vec2(n.x / len, n.y / len) : b2Vec2(0, 0);
    }
    shape.m_count = count;
    shape.m_centroid = count > 0 ? b2Vec2(sum.x / count, sum.y / count) : b2Vec2(0, 0);
    // Replaces the skin radius that Box2D gives polygons by default, which would make shapes
    // overlap before they touch.
    shape.m_radius = 0;
}

Bounds ColliderShape::PolygonBounds(const b2PolygonShape& shape) {
    return BoundsOf(shape.m_vertices, shape.m_count);
}

void ColliderShape::SetConvex(const Vector2* vertices, int count, bool reversed) {
    if (count < 1) {
        SetEmpty();
        return;
    }
    _kind = EnumShapeKind::Convex;
    _isBox = false;
    b2PolygonShape& polygon = EnsureOthers().polygon;
    FillPolygon(polygon, vertices, count, reversed);
    _bounds = PolygonBounds(polygon);
    // CircleTouchesPolygon needs at least three vertices and a real normal on each edge. Points,
    // segments and outlines with repeated vertices clear this flag and are left to Box2D's general
    // test.
    _plainPolygon = polygon.m_count >= 3;
    for (int i = 0; i < polygon.m_count; ++i)
        _plainPolygon = _plainPolygon && !(polygon.m_normals[i].x == 0 && polygon.m_normals[i].y == 0);
}

void ColliderShape::SetBox(Vector2 center, Vector2 axisX, Vector2 axisY, Vector2 half) {
    _kind = EnumShapeKind::Convex;
    _isBox = true;
    _plainPolygon = true; // its polygon has a normal on every edge, even a flat one's
    _box = {center, axisX, axisY, half};
    // The bounds of the corners its polygon will have, each corner summed as BoxCorners sums it:
    // rounding keeps order, so the least of the corners' sums is the sum with the least terms.
    const Vector2 x = axisX * half.x;
    const Vector2 y = axisY * half.y;
    // Absolute values give the reach along the world axes for any rotation. Axes (0.6,0.8) and
    // (-0.8,0.6) with half (5,10) give x (3,4) and y (-8,6), so the bounds reach 11 and 10 from
    // the centre.
    const Vector2 ex{std::fabs(x.x), std::fabs(x.y)};
    const Vector2 ey{std::fabs(y.x), std::fabs(y.y)};
    _bounds = {center - ex - ey, center + ex + ey};
}

// For a rectangle the result is `scratch` itself, good only until that is refilled or goes out of
// scope; otherwise it is the stored polygon and `scratch` is untouched.
const b2PolygonShape& ColliderShape::Polygon(b2PolygonShape& scratch) const {
    ENGINE_ASSERT(_kind == EnumShapeKind::Convex, "only a convex shape has one polygon");
    if (_isBox) {
        FillBoxPolygon(_box, scratch);
        return scratch;
    }
    return _others->polygon;
}

void ColliderShape::SetCapsule(Vector2 a, Vector2 b, float radius) {
    // Ends closer than about 1e-6 give the segment no usable direction, so the shape becomes a
    // circle at their midpoint.
    if ((a - b).SqrLength() < 1e-12f) {
        SetCircle((a + b) * 0.5f, radius);
        return;
    }
    _kind = EnumShapeKind::Capsule;
    radius = std::max(radius, 0.0f);
    b2EdgeShape& edge = EnsureOthers().edge;
    edge.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
    // Box2D's overlap test widens a shape by its radius, which makes the segment a capsule there;
    // CircleTouchesSegment adds the same radius itself.
    edge.m_radius = radius;
    _bounds = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    _bounds.Expand(radius);
}

// The kind and bounds stay those of the previous shape until FinishPieces. Pieces kept by the
// resize hold their old vertices, so each one has to be set again.
void ColliderShape::ResizePieces(int count) {
    ENGINE_ASSERT(count >= 0, "a negative number of pieces");
    EnsureOthers().pieces.resize(static_cast<size_t>(std::max(count, 0)));
}

void ColliderShape::SetPiece(int index, const Vector2* vertices, int count, bool reversed) {
    // No block exists before the first EnsureOthers; that counts as no pieces, and the index is
    // refused.
    const size_t pieces = _others ? _others->pieces.size() : 0;
    ENGINE_ASSERT(index >= 0 && static_cast<size_t>(index) < pieces, "piece index outside ResizePieces' count");
    if (index < 0 || static_cast<size_t>(index) >= pieces)
        return;
    FillPolygon(_others->pieces[static_cast<size_t>(index)], vertices, count, reversed);
}

void ColliderShape::FinishPieces() {
    // A compound therefore has at least one piece. Each piece must have been given a vertex by
    // now, since its bounds start from the first.
    if (!_others || _others->pieces.empty()) {
        SetEmpty();
        return;
    }
    const std::vector<b2PolygonShape>& pieces = _others->pieces;
    _kind = EnumShapeKind::Compound;
    _bounds = PolygonBounds(pieces[0]);
    for (size_t i = 1; i < pieces.size(); ++i)
        _bounds.Encapsulate(PolygonBounds(pieces[i]));
}

int ColliderShape::PieceCount() const {
    switch (_kind) {
    case EnumShapeKind::Convex:
    case EnumShapeKind::Capsule:
        return 1;
    case EnumShapeKind::Compound:
        return static_cast<int>(_others->pieces.size());
    case EnumShapeKind::Circle: // tested before any piece is looked at
    case EnumShapeKind::Undefined:
        break;
    }
    return 0;
}

// The index matters only for a compound. A rectangle's piece points into `scratch`, so the caller
// keeps that alive and unshared while using the result.
const b2Shape* ColliderShape::Piece(int index, b2PolygonShape& scratch) const {
    switch (_kind) {
    case EnumShapeKind::Convex:
        return &Polygon(scratch);
    case EnumShapeKind::Capsule:
        return &_others->edge;
    case EnumShapeKind::Compound:
        return &_others->pieces[static_cast<size_t>(index)];
    case EnumShapeKind::Circle:
    case EnumShapeKind::Undefined:
        break;
    }
    return nullptr;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    // Circles go first because they have no piece to give Box2D. OverlapsCircle checks this side
    // for emptiness itself and also answers circle against circle.
    if (other._kind == EnumShapeKind::Circle)
        return OverlapsCircle(other.CircleCenter(), other.CircleRadius());
    if (_kind == EnumShapeKind::Circle)
        return other.OverlapsCircle(CircleCenter(), CircleRadius());
    if (IsEmpty() || other.IsEmpty() || !_bounds.Intersects(other._bounds))
        return false;
    // Each side has its own scratch, since with two rectangles the first polygon is still in use
    // when the second is filled.
    b2PolygonShape rectangles[2]; // a rectangle's polygon is made only for such a test
    const int na = PieceCount();
    const int nb = other.PieceCount();
    for (int i = 0; i < na; ++i) {
        const b2Shape* a = Piece(i, rectangles[0]);
        for (int j = 0; j < nb; ++j)
            if (b2TestOverlap(a, 0, other.Piece(j, rectangles[1]), 0, Identity(), Identity()))
                return true;
    }
    return false;
}

bool ColliderShape::OverlapsCircle(Vector2 center, float radius) const {
    if (_kind == EnumShapeKind::Circle)
        return CirclesTouch(CircleCenter(), CircleRadius(), center, radius);
    // The circle's bounding square is a cheap first rejection before the exact tests.
    if (IsEmpty() || !_bounds.Intersects(Bounds::FromCenter(center, {radius, radius})))
        return false;
    const b2Vec2 c(center.x, center.y);
    if (_kind == EnumShapeKind::Capsule)
        return CircleTouchesSegment(c, radius, _others->edge);
    // Must come before the `_plainPolygon` test: SetBox sets that flag too, but a rectangle has no
    // stored polygon to read.
    if (_kind == EnumShapeKind::Convex && _isBox)
        return CircleTouchesBox(center, radius, _box.center, _box.axisX, _box.axisY, _box.half);
    if (_kind == EnumShapeKind::Convex && _plainPolygon)
        return CircleTouchesPolygon(c, radius, _others->polygon);
    // Compounds and degenerate polygons end here, and one touching piece is enough.
    b2CircleShape circle;
    circle.m_p = c;
    circle.m_radius = radius;
    b2PolygonShape rectangle; // not made: a rectangle was answered above
    for (int i = 0; i < PieceCount(); ++i)
        if (b2TestOverlap(Piece(i, rectangle), 0, &circle, 0, Identity(), Identity()))
            return true;
    return false;
}

} // namespace engine
