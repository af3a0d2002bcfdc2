#pragma once
#include <algorithm>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Bounds.h"

namespace engine {

// A collider's shape in world space: one circle, one convex polygon, one capsule, or a set of
// convex pieces (a concave polygon). Box2D shapes with an identity transform do the tests;
// circle against circle is tested directly.
class ColliderShape {
public:
    enum class EnumShapeKind { Undefined, Circle, Convex, Capsule, Compound };
    static constexpr int MAX_CONVEX_VERTICES = b2_maxPolygonVertices;

    // A rectangle's centre, unit axes at right angles and half sizes along them.
    struct Box {
        Vector2 center, axisX, axisY, half;
    };

    EnumShapeKind Kind() const { return _kind; }
    bool IsEmpty() const { return _kind == EnumShapeKind::Undefined; }
    const Bounds& GetBounds() const { return _bounds; }

    void SetEmpty();
    // Copies only what the other's kind uses, reusing this one's storage.
    void Assign(const ColliderShape& other);
    void SetCircle(Vector2 center, float radius) {
        _kind = EnumShapeKind::Circle;
        radius = std::max(radius, 0.0f);
        _circle.m_p.Set(center.x, center.y);
        _circle.m_radius = radius;
        _bounds = CircleBounds(center, radius);
    }
    // Vertices counter-clockwise unless `reversed`; at most MAX_CONVEX_VERTICES.
    void SetConvex(const Vector2* vertices, int count, bool reversed = false);
    // A rectangle: its centre, unit axes at right angles and half sizes along them. Kept as a
    // convex polygon too, for the tests against other polygons.
    void SetBox(Vector2 center, Vector2 axisX, Vector2 axisY, Vector2 half);
    // The segment a-b swept by radius.
    void SetCapsule(Vector2 a, Vector2 b, float radius);
    // Compound: size the pieces once, then fill each and finish.
    void ResizePieces(int count);
    void SetPiece(int index, const Vector2* vertices, int count, bool reversed);
    void FinishPieces();

    // A convex shape set by SetBox, whose rectangle GetBox gives.
    bool IsBox() const { return _kind == EnumShapeKind::Convex && _isBox; }
    const Box& GetBox() const { return _box; }
    Vector2 CircleCenter() const { return {_circle.m_p.x, _circle.m_p.y}; }
    // What a circle's bounds are: the same arithmetic wherever they are needed.
    static Bounds CircleBounds(Vector2 center, float radius) { return Bounds::FromCenter(center, {radius, radius}); }
    float CircleRadius() const { return _circle.m_radius; }

    // Touching counts as overlapping.
    bool Overlaps(const ColliderShape& other) const;
    bool OverlapsCircle(Vector2 center, float radius) const;
    // The circle-circle case of Overlaps, for callers holding only centres and radii.
    static bool CirclesTouch(Vector2 a, float ra, Vector2 b, float rb) {
        if (!Bounds::FromCenter(a, {ra, ra}).Intersects(Bounds::FromCenter(b, {rb, rb})))
            return false;
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float r = ra + rb;
        return dx * dx + dy * dy <= r * r;
    }

private:
    int PieceCount() const;
    const b2Shape* Piece(int index) const;
    static void FillPolygon(b2PolygonShape& shape, const Vector2* vertices, int count, bool reversed);
    static Bounds PolygonBounds(const b2PolygonShape& shape);

    // The often read first: the kind, bounds, circle and rectangle share the first cache lines.
    EnumShapeKind _kind = EnumShapeKind::Undefined;
    Bounds _bounds;
    b2CircleShape _circle;
    bool _plainPolygon = false; // at least three vertices and no degenerate edge: the fast circle test
    bool _isBox = false;        // a rectangle, with _box set: the fastest circle test
    Box _box;
    b2PolygonShape _polygon;
    b2EdgeShape _edge;
    std::vector<b2PolygonShape> _pieces;
};

} // namespace engine
