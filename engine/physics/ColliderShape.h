#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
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
    enum class EnumShapeKind : uint8_t { Undefined, Circle, Convex, Capsule, Compound };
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
        _circleCenter = center;
        _circleRadius = radius;
        _bounds = CircleBounds(center, radius);
    }
    // Vertices counter-clockwise unless `reversed`; at most MAX_CONVEX_VERTICES.
    void SetConvex(const Vector2* vertices, int count, bool reversed = false);
    // A rectangle: its centre, unit axes at right angles and half sizes along them (not negative).
    // Tested against other polygons as the convex polygon of its corners.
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
    // A convex shape's Box2D polygon: counter-clockwise, outward unit normals. A rectangle's is
    // made into `scratch` (it keeps none); another's is its own.
    const b2PolygonShape& Polygon(b2PolygonShape& scratch) const;
    Vector2 CircleCenter() const { return _circleCenter; }
    // What a circle's bounds are: the same arithmetic wherever they are needed.
    static Bounds CircleBounds(Vector2 center, float radius) { return Bounds::FromCenter(center, {radius, radius}); }
    float CircleRadius() const { return _circleRadius; }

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
    // The Box2D shapes of the kinds but circles and rectangles.
    struct Others {
        b2PolygonShape polygon;
        b2EdgeShape edge;
        std::vector<b2PolygonShape> pieces;
    };

    int PieceCount() const;
    // Box2D's form of the piece; a rectangle's is made into `scratch`.
    const b2Shape* Piece(int index, b2PolygonShape& scratch) const;
    Others& EnsureOthers();
    static void FillPolygon(b2PolygonShape& shape, const Vector2* vertices, int count, bool reversed);
    static Bounds PolygonBounds(const b2PolygonShape& shape);

    // Nearly every collider is a circle or a rectangle, rebuilt each time it moves: those, with
    // the kind and bounds every query reads first, take the first 64 bytes (a cache line's
    // worth), and building, copying or testing one touches nothing after them. The other kinds'
    // Box2D shapes are kept apart, made the first time this shape holds one and kept after.
    EnumShapeKind _kind = EnumShapeKind::Undefined;
    bool _isBox = false;        // a rectangle, with _box set: the fastest circle test
    bool _plainPolygon = false; // at least three vertices and a normal on every edge: the fast circle test
    Bounds _bounds;
    Vector2 _circleCenter;
    float _circleRadius = 0;
    Box _box;
    std::unique_ptr<Others> _others;
};

} // namespace engine
