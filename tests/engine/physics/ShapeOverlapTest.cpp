/*
 * Checks collider overlap in the plane in three ways: against a table of known answers, against
 * Box2D, and between two ways of building the same rectangle. The fixture tests that loop over
 * cases turn a plain Shape description into a parent and child object with a collider, refresh it
 * and read its world shape. They destroy those objects before the next case, because leftovers
 * would be found by later queries. The fast path tests need no scene and fill ColliderShape values
 * directly. Overlap between two shapes is asked in both orders, since the answer must not depend
 * on which comes first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include "PhysicsFixture.h"
#include "support/LogCapture.h"
#include "engine/physics/detail/ProxyBody.h"
#include "engine/physics/Physics2D.h"

namespace {

using engine::Collider2D;
using engine::EnumCapsuleDirection;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Picks the collider component that the fixture's Make adds, and so which Shape fields count. A
// new kind needs a case there, or the collider pointer stays null.
enum class Kind { Circle, Box, Capsule, Polygon };

// Describes one collider and the two objects above it without creating anything, so it can sit in
// a constant table. Fields that do not belong to the kind are ignored; position, angle, scales and
// offset apply to all four kinds.
struct Shape {
    Kind kind = Kind::Circle;
    // Local to the parent, so the parent's scale and angle move it too: {1, 0} under a parent
    // scaled by 3 ends up at {3, 0} in the world.
    Vector2 position;
    float angle = 0;             // z degrees of the collider's object
    Vector2 size{1, 1};          // box and capsule
    float radius = 0.5f;         // circle
    std::vector<Vector2> points; // polygon
    Vector2 scale{1, 1};         // of the collider's object
    Vector2 parentScale{1, 1};   // of a parent at the origin
    float parentAngle = 0;
    Vector2 offset{0, 0};
    EnumCapsuleDirection direction = EnumCapsuleDirection::Vertical;
};

struct Case {
    const char* name;
    Shape a;
    Shape b;
    // Expected in both orders. Shapes that only touch count as overlapping, as two circles of
    // radius 0.5 at distance 1 do.
    bool overlap;
};

// Inside the fixture this name is hidden by the member Make, which builds the real objects; the
// helpers below are outside it and get this one.
Shape Make(Kind kind, Vector2 p) {
    Shape s;
    s.kind = kind;
    s.position = p;
    return s;
}
Shape CircleAt(Vector2 p, float r) {
    Shape s = Make(Kind::Circle, p);
    s.radius = r;
    return s;
}
Shape BoxAt(Vector2 p, Vector2 size, float angle = 0) {
    Shape s = Make(Kind::Box, p);
    s.size = size;
    s.angle = angle;
    return s;
}
Shape CapsuleAt(Vector2 p, Vector2 size, EnumCapsuleDirection d = EnumCapsuleDirection::Vertical) {
    Shape s = Make(Kind::Capsule, p);
    s.size = size;
    s.direction = d;
    return s;
}
Shape PolygonAt(Vector2 p, std::vector<Vector2> points) {
    Shape s = Make(Kind::Polygon, p);
    s.points = std::move(points);
    return s;
}
// Takes the shape by value, lets f change the copy and returns it, so a table row can set the
// rarer fields inside its initializer.
template <class F> Shape With(Shape s, F f) {
    f(s);
    return s;
}

// A "U" open at the top: arms at x in [0,1] and [2,3], floor y in [0,1], notch above y = 1.
const std::vector<Vector2> U_SHAPE = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// The slanted side is the line x + y = 1. A 0.2 box centred at {0.6, 0.6} has its near corner at
// {0.5, 0.5}, exactly on it; a 0.1 box at {0.65, 0.65} starts at {0.6, 0.6} and stays clear.
const std::vector<Vector2> TRIANGLE = {{0, 0}, {1, 0}, {0, 1}};

// Copies the point lists above while it is initialized, so it has to stay below them: globals in
// one source file are initialized from top to bottom.
const Case CASES[] = {
    {"circles touching", CircleAt({0, 0}, 0.5f), CircleAt({1, 0}, 0.5f), true},
    {"circles apart", CircleAt({0, 0}, 0.5f), CircleAt({1.01f, 0}, 0.5f), false},
    {"circle nested in circle", CircleAt({0, 0}, 2), CircleAt({0.3f, 0.2f}, 0.1f), true},
    {"boxes touching edges", BoxAt({0, 0}, {1, 1}), BoxAt({1, 0}, {1, 1}), true},
    {"boxes apart", BoxAt({0, 0}, {1, 1}), BoxAt({1.02f, 0}, {1, 1}), false},
    {"box nested in box", BoxAt({0, 0}, {4, 4}), BoxAt({0.5f, -0.5f}, {0.2f, 0.2f}), true},
    // A unit box turned 45 degrees reaches 0.707 along x.
    {"rotated box corner reaches", BoxAt({0, 0}, {1, 1}, 45), BoxAt({1.19f, 0}, {1, 1}), true},
    {"rotated box corner short", BoxAt({0, 0}, {1, 1}, 45), BoxAt({1.23f, 0}, {1, 1}), false},
    {"thin box turned upright", BoxAt({0, 0}, {4, 0.2f}, 90), CircleAt({0, 1.8f}, 0.1f), true},
    {"thin box turned away", BoxAt({0, 0}, {4, 0.2f}, 90), CircleAt({1.8f, 0}, 0.1f), false},
    // Near a corner the circle must clear the rounded distance, not the bounds.
    {"circle at box corner", BoxAt({0, 0}, {1, 1}), CircleAt({0.6f, 0.6f}, 0.2f), true},
    {"circle off box corner", BoxAt({0, 0}, {1, 1}), CircleAt({0.68f, 0.68f}, 0.2f), false},
    {"circle inside box", BoxAt({0, 0}, {3, 3}), CircleAt({0.2f, 0.1f}, 0.1f), true},
    // Vertical capsule 0.5 x 2: radius 0.25, segment y in [-0.75, 0.75].
    {"capsule end cap", CapsuleAt({0, 0}, {0.5f, 2}), CircleAt({0, 1.05f}, 0.1f), true},
    {"capsule rounded corner", CapsuleAt({0, 0}, {0.5f, 2}), CircleAt({0.3f, 0.95f}, 0.1f), false},
    {"capsule side", CapsuleAt({0, 0}, {0.5f, 2}), BoxAt({0.74f, 0}, {1, 0.2f}), true},
    {"horizontal capsule", CapsuleAt({0, 0}, {2, 0.5f}, EnumCapsuleDirection::Horizontal),
     CircleAt({1.05f, 0}, 0.1f), true},
    {"horizontal capsule above", CapsuleAt({0, 0}, {2, 0.5f}, EnumCapsuleDirection::Horizontal),
     CircleAt({0, 0.4f}, 0.1f), false},
    {"capsule vs capsule crossing", CapsuleAt({0, 0}, {0.5f, 2}),
     CapsuleAt({0, 0}, {2, 0.5f}, EnumCapsuleDirection::Horizontal), true},
    {"concave arm", PolygonAt({0, 0}, U_SHAPE), CircleAt({0.5f, 2.5f}, 0.2f), true},
    {"concave notch", PolygonAt({0, 0}, U_SHAPE), CircleAt({1.5f, 2.5f}, 0.2f), false},
    {"concave notch floor", PolygonAt({0, 0}, U_SHAPE), CircleAt({1.5f, 1.1f}, 0.2f), true},
    {"triangle hypotenuse", PolygonAt({0, 0}, TRIANGLE), BoxAt({0.6f, 0.6f}, {0.2f, 0.2f}), true},
    {"triangle past hypotenuse", PolygonAt({0, 0}, TRIANGLE), BoxAt({0.65f, 0.65f}, {0.1f, 0.1f}), false},
    {"polygon vs capsule", PolygonAt({0, 0}, TRIANGLE), CapsuleAt({-0.3f, 0.5f}, {0.5f, 2}), false},
    {"polygon vs capsule touching", PolygonAt({0, 0}, TRIANGLE), CapsuleAt({-0.2f, 0.5f}, {0.5f, 2}), true},
    // Scale: a parent at (2, 1) doubles x; circles take the larger scale for their radius.
    {"box under scaled parent reaches",
     With(BoxAt({0, 0}, {1, 1}),
          [](Shape& s) {
              // The box becomes 2 wide and ends at x = 1; the other starts at 1.45 - 0.5 = 0.95.
              s.parentScale = {2, 1};
          }),
     BoxAt({1.45f, 0}, {1, 1}), true},
    {"box under scaled parent short",
     With(BoxAt({0, 0}, {1, 1}),
          [](Shape& s) {
              // The right edge is again at x = 1, but the other box starts at 1.55 - 0.5 = 1.05.
              s.parentScale = {2, 1};
          }),
     BoxAt({1.55f, 0}, {1, 1}), false},
    {"circle radius follows largest scale",
     With(CircleAt({0, 0}, 0.5f),
          [](Shape& s) {
              // Only y is scaled, yet the radius doubles to 1 in every direction. The radii then
              // sum to 1.5, more than the distance of 1.45 along x; unscaled they would sum to 1
              // and miss.
              s.parentScale = {1, 2};
          }),
     CircleAt({1.45f, 0}, 0.5f), true},
    {"scaled child position",
     With(CircleAt({1, 0}, 0.1f),
          [](Shape& s) {
              // Moves the centre from x = 1 to x = 3, right onto the other circle.
              s.parentScale = {3, 3};
          }),
     CircleAt({3, 0}, 0.1f), true},
    {"offset turned by parent",
     With(CircleAt({0, 0}, 0.2f),
          [](Shape& s) {
              s.offset = {2, 0};
              // A quarter turn counter-clockwise carries the offset {2, 0} to {0, 2}, where the
              // other circle waits.
              s.parentAngle = 90;
          }),
     CircleAt({0, 2}, 0.1f), true},
    {"offset turned by parent, old place",
     With(CircleAt({0, 0}, 0.2f),
          [](Shape& s) {
              s.offset = {2, 0};
              // The circle is now at {0, 2}, about 2.83 from {2, 0}, while the radii sum to 0.3.
              // An offset left unturned would hit.
              s.parentAngle = 90;
          }),
     CircleAt({2, 0}, 0.1f), false},
    // A mirrored triangle (scale x -1) lies left of its origin.
    {"mirrored polygon",
     With(PolygonAt({0, 0}, TRIANGLE),
          [](Shape& s) {
              // Negating x also reverses the order of the corners from counter-clockwise to
              // clockwise, which the shape must cope with.
              s.scale = {-1, 1};
          }),
     CircleAt({-0.3f, 0.3f}, 0.1f), true},
    {"mirrored polygon old side",
     With(PolygonAt({0, 0}, TRIANGLE),
          [](Shape& s) {
              // The triangle now ends at x = 0, which is 0.3 from this circle's centre and beyond
              // its radius of 0.1.
              s.scale = {-1, 1};
          }),
     CircleAt({0.3f, 0.3f}, 0.1f), false},
    {"mirrored box",
     With(BoxAt({0, 0}, {1, 1}),
          [](Shape& s) {
              s.offset = {1, 0};
              // The offset is mirrored along with the box, so its centre lands at x = -1 and it
              // covers x from -1.5 to -0.5.
              s.scale = {-1, 1};
          }),
     CircleAt({-1, 0}, 0.1f), true},
};

// Adds to the physics fixture a builder that turns a Shape into live objects.
class ShapeOverlapTest : public PhysicsFixture {
protected:
    // Builds a parent at the origin and a child that carries the collider. The caller gets the
    // collider and cleans up through its object's parent, so that neither of the two objects stays
    // behind.
    Collider2D* Make(const Shape& s, const std::string& name) {
        SceneObject* parent = SceneObject::Create(name + "-parent");
        // With the parent at the origin, its scale and angle act about the world origin, which
        // keeps the expected positions in the table easy to work out by hand.
        parent->GetTransform().SetLocal({0, 0, 0}, Quaternion::Euler(0, 0, s.parentAngle),
                                        {s.parentScale.x, s.parentScale.y, 1});
        SceneObject* o = SceneObject::Create(name, parent);
        o->GetTransform().SetLocal(Vector3(s.position), Quaternion::Euler(0, 0, s.angle),
                                   {s.scale.x, s.scale.y, 1});
        // Each Kind has a case that sets this, so the SetOffset call after the switch has a
        // collider to work on.
        Collider2D* c = nullptr;
        switch (s.kind) {
        case Kind::Circle: {
            auto* k = o->AddComponent<engine::CircleCollider2D>();
            k->SetRadius(s.radius);
            c = k;
            break;
        }
        case Kind::Box: {
            auto* k = o->AddComponent<engine::BoxCollider2D>();
            k->SetSize(s.size);
            c = k;
            break;
        }
        case Kind::Capsule: {
            auto* k = o->AddComponent<engine::CapsuleCollider2D>();
            k->SetSize(s.size);
            // Chooses the axis the capsule's segment runs along. Size {2, 0.5} when horizontal
            // gives radius 0.25 and a segment with x in [-0.75, 0.75].
            k->SetDirection(s.direction);
            c = k;
            break;
        }
        case Kind::Polygon: {
            auto* k = o->AddComponent<engine::PolygonCollider2D>();
            k->SetPoints(s.points);
            c = k;
            break;
        }
        }
        c->SetOffset(s.offset);
        return c;
    }
};

// Asks for each pair four times: shape against shape in both orders, then through a physics query
// from either collider. The trace names the table row when one of them fails.
TEST_F(ShapeOverlapTest, TableOfShapePairs) {
    for (const Case& test : CASES) {
        SCOPED_TRACE(test.name);
        Collider2D* a = Make(test.a, "a");
        Collider2D* b = Make(test.b, "b");
        // The world shapes are read directly below, so both are brought up to date with their
        // transforms first.
        a->RefreshShape();
        b->RefreshShape();
        EXPECT_EQ(a->WorldShape().Overlaps(b->WorldShape()), test.overlap);
        EXPECT_EQ(b->WorldShape().Overlaps(a->WorldShape()), test.overlap);

        // The same answer through a query, from both sides.
        Collider2D* found[2] = {};
        // The array has two slots although one hit at most is expected, so a stray extra collider
        // would show up in the count. It starts out null, which is what the checks on a miss rely
        // on.
        Sync();
        EXPECT_EQ(engine::Physics2D::OverlapCollider(*a, {}, found), test.overlap ? 1 : 0);
        EXPECT_EQ(found[0], test.overlap ? b : nullptr);
        EXPECT_EQ(engine::Physics2D::OverlapCollider(*b, {}, found), test.overlap ? 1 : 0);
        // After a hit this query must replace the b left by the first one with a; after a miss the
        // slot must still be null.
        EXPECT_EQ(found[0], test.overlap ? a : nullptr);

        // Both pairs of objects go before the next row. Many rows sit around the origin, so
        // leftovers would raise the query count above 1.
        SceneObject::DestroyImmediate(a->GetSceneObject()->Parent());
        SceneObject::DestroyImmediate(b->GetSceneObject()->Parent());
    }
}

// A quarter turn about its own centre swaps a box's width and height and leaves its centre in
// place; scaling x widens a capsule's bounds.
TEST_F(ShapeOverlapTest, BoundsFollowTheTransform) {
    auto* box = Box("box", {2, 1}, {2, 1});
    box->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // Read straight after the transform changed, with no RefreshShape or Sync between, so
    // GetBounds itself has to notice the change.
    engine::Bounds b = box->GetBounds();
    EXPECT_NEAR(b.Center().x, 2, 1e-5);
    EXPECT_NEAR(b.Center().y, 1, 1e-5);
    EXPECT_NEAR(b.Size().x, 1, 1e-5);
    EXPECT_NEAR(b.Size().y, 2, 1e-5);

    auto* capsule = Object("capsule", {0, 0})->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize({1, 3});
    // Width 1 times 2 gives 2, while the height stays 3.
    capsule->GetTransform().SetLocalScale({2, 1, 1});
    b = capsule->GetBounds();
    EXPECT_NEAR(b.Size().x, 2, 1e-5);
    EXPECT_NEAR(b.Size().y, 3, 1e-5);
}

// A box whose object only moves has its shape moved rather than built again: at every step it
// must be, bit for bit, the shape of a box built from scratch there, also after a turn, and a
// box skewed by its parent (a polygon, not a rectangle) too.
TEST_F(ShapeOverlapTest, AMovedBoxHasTheShapeOfOneBuiltWhereItIs) {
    // The first box is scaled along its own axes and so keeps its right angles. The second is
    // turned 30 degrees under a parent that stretches only x, which slants its corners.
    const Shape cases[] = {
        With(BoxAt({0.3f, -1.1f}, {0.8f, 0.2f}, 37),
             [](Shape& s) {
                 s.scale = {1.5f, 0.5f};
                 s.offset = {0.1f, 0.05f};
             }),
        With(BoxAt({-2, 0.7f}, {0.4f, 1.2f}, 30),
             [](Shape& s) {
                 s.parentScale = {2, 1};
                 s.parentAngle = 10;
             }),
    };
    for (const Shape& start : cases) {
        Collider2D* moving = Make(start, "moving");
        engine::Transform& t = moving->GetTransform();
        for (int step = 0; step < 12; ++step) {
            SCOPED_TRACE(step);
            // Steps 0 to 5 only move the box, step 6 turns and moves it together, and steps 7 to
            // 11 move it again from the turned shape.
            if (step == 6)
                t.SetLocalEulerAngles({0, 0, -81});
            // Neither step has an exact binary form, so rounding varies along the way. A shape
            // shifted by adding up the steps would drift away from the fresh one.
            t.SetLocalPosition(t.LocalPosition() + Vector3{0.173f, -0.041f, 0});
            moving->RefreshShape();
            Collider2D* fresh = Make(start, "fresh");
            // Takes over the moved object's present local transform. The parents already match,
            // since both came from the same start.
            fresh->GetTransform().SetLocal(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
            fresh->RefreshShape();
            const engine::ColliderShape& a = moving->WorldShape();
            const engine::ColliderShape& b = fresh->WorldShape();
            // Stops here on a mismatch, because the rectangle fields below are compared only when
            // both shapes are boxes.
            ASSERT_EQ(a.IsBox(), b.IsBox());
            EXPECT_EQ(a.GetBounds().Min, b.GetBounds().Min);
            EXPECT_EQ(a.GetBounds().Max, b.GetBounds().Max);
            if (a.IsBox()) {
                EXPECT_EQ(a.GetBox().center, b.GetBox().center);
                EXPECT_EQ(a.GetBox().axisX, b.GetBox().axisX);
                EXPECT_EQ(a.GetBox().axisY, b.GetBox().axisY);
                EXPECT_EQ(a.GetBox().half, b.GetBox().half);
            }
            SceneObject::DestroyImmediate(fresh->GetSceneObject()->Parent());
        }
        SceneObject::DestroyImmediate(moving->GetSceneObject()->Parent());
    }
}

// Points that enclose nothing must leave an empty shape and log one error naming the object, first
// for a crossing outline and then for too few points.
TEST_F(ShapeOverlapTest, BrokenPolygonGivesNoShapeAndIsLogged) {
    testsupport::ExpectErrors expect({"PolygonCollider2D"});
    auto* poly = Object("bowtie", {0, 0})->AddComponent<engine::PolygonCollider2D>();
    // The two halves of the bow tie run in opposite directions, so their signed areas cancel to
    // zero.
    poly->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}}); // crosses itself
    poly->RefreshShape();
    EXPECT_TRUE(poly->WorldShape().IsEmpty());
    // No RefreshShape follows this time, yet the new points must be judged and their error logged
    // before the count below.
    poly->SetPoints({{0, 0}, {1, 1}});
    EXPECT_TRUE(poly->WorldShape().IsEmpty());
    // Refreshing the first outline and then reading its shape must log once between them, not
    // twice; the second outline adds the other error.
    ASSERT_EQ(expect.Errors(), 2u);
    EXPECT_TRUE(expect.HasError({"\"bowtie\"", "no area"}));
    EXPECT_TRUE(expect.HasError({"\"bowtie\"", "at least 3 points"}));
    // This is the midpoint between the two points still set, so it would be the likeliest to be
    // hit if a line were kept as a shape.
    EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.5f}));
}

// The direct circle tests against Box2D's general one, on random convex polygons, capsules and
// rectangles (also as the world's proxies hold them); cases within a hair of touching are left out.
TEST(ShapeOverlapFastPath, AgreesWithBox2D) {
    // A fixed seed repeats the same sequence on each run, so a failing case number can be looked
    // at again. The unsigned arithmetic wraps by design.
    uint32_t seed = 99;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, giving values from 0 up to but not
        // including 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    b2Transform identity;
    identity.SetIdentity();
    int compared = 0;
    for (int i = 0; i < 4000; ++i) {
        // Circle centres spread over [-2, 2) while the other shapes are built around [-1, 1),
        // which mixes hits with misses.
        const Vector2 center{next() * 4 - 2, next() * 4 - 2};
        const float radius = 0.05f + next();
        b2CircleShape circle;
        circle.m_p.Set(center.x, center.y);
        circle.m_radius = radius;
        engine::ColliderShape round;
        round.SetCircle(center, radius);

        b2PolygonShape hull;
        b2EdgeShape segment;
        // Points at hull or segment, which are declared outside the branches so that they are
        // still alive when Box2D reads them.
        const b2Shape* reference = nullptr;
        engine::ColliderShape other;
        engine::detail::ProxyBody proxy;
        if (i % 3 == 2) {
            const Vector2 c{next() * 2 - 1, next() * 2 - 1};
            const Vector2 half{0.01f + next(), 0.01f + next()};
            const float angle = next() * 6.2831853f;
            const Vector2 axisX{std::cos(angle), std::sin(angle)};
            // Left-handed half the time, as a mirrored transform gives.
            const Vector2 axisY = Vector2{-axisX.y, axisX.x} * (next() < 0.5f ? -1.0f : 1.0f);
            // Box2D takes half sizes too. The reference needs no mirroring, since a rectangle
            // covers the same area whichever way axisY points.
            hull.SetAsBox(half.x, half.y, b2Vec2(c.x, c.y), angle);
            other.SetBox(c, axisX, axisY, half);
            proxy = engine::detail::ProxyBody::Of(other, &other, 0);
            // Without this check, a proxy that was not rounded would silently skip the comparisons
            // at the end of the loop.
            ASSERT_TRUE(proxy.rounded);
            reference = &hull;
        } else if (i % 3 == 0) {
            b2Vec2 points[6];
            // Gives 3 to 6 points, as next() stays below 1; the array holds six.
            const int n = 3 + static_cast<int>(next() * 4);
            for (int k = 0; k < n; ++k)
                points[k].Set(next() * 2 - 1, next() * 2 - 1);
            hull.Set(points, n); // a counter-clockwise convex hull
            // Box2D gives polygons a small skin by default, which would count as part of the hull.
            hull.m_radius = 0;
            // Box2D drops points inside the hull, so the count may be lower than n and the loops
            // go by m_count.
            Vector2 v[8];
            for (int k = 0; k < hull.m_count; ++k)
                v[k] = {hull.m_vertices[k].x, hull.m_vertices[k].y};
            // Fed clockwise half the time, as a mirrored transform does.
            const bool reversed = next() < 0.5f;
            if (reversed)
                std::reverse(v, v + hull.m_count);
            // The flag must agree with the order of the points, as it tells SetConvex that they
            // run clockwise.
            other.SetConvex(v, hull.m_count, reversed);
            reference = &hull;
        } else {
            const Vector2 a{next() * 2 - 1, next() * 2 - 1}, b{next() * 2 - 1, next() * 2 - 1};
            const float r = next() * 0.5f;
            segment.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
            // An edge with a radius covers the same area as a capsule.
            segment.m_radius = r;
            other.SetCapsule(a, b, r);
            reference = &segment;
        }
        b2DistanceInput input;
        input.proxyA.Set(&circle, 0);
        input.proxyB.Set(reference, 0);
        input.transformA = identity;
        input.transformB = identity;
        input.useRadii = true;
        b2SimplexCache cache;
        // b2Distance starts from what the cache holds, so an unset count would make it read vertex
        // indices that were never written.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (std::fabs(output.distance) < 1e-3f)
            continue;
        const bool expected = b2TestOverlap(&circle, 0, reference, 0, identity, identity);
        ASSERT_EQ(round.Overlaps(other), expected) << "case " << i;
        ASSERT_EQ(other.Overlaps(round), expected) << "case " << i;
        if (proxy.rounded) {
            ASSERT_EQ(proxy.TouchesCircle(center, radius), expected) << "case " << i;
            ASSERT_EQ(proxy.Overlaps(round), expected) << "case " << i;
        }
        ++compared;
    }
    EXPECT_GT(compared, 2500);
}

// A rectangle keeps only its centre, axes and half sizes; its polygon, made when a polygon test
// needs it, and its bounds must be what the general convex path makes of its corners.
TEST(ShapeOverlapFastPath, RectangleMatchesItsCornersAsAPolygon) {
    struct RectangleCase {
        const char* name;
        Vector2 center;
        float angle; // degrees
        Vector2 half;
        bool mirrored; // axes turning clockwise
    };
    // The flat row has no height, so its corners coincide in pairs and two edges have no length.
    // In the far row, neighbouring floats near 1000 are about 0.00006 apart, which makes rounding
    // show.
    const RectangleCase cases[] = {
        {"upright", {0, 0}, 0, {0.5f, 1}, false},
        {"turned", {1.5f, -2}, 30, {0.2f, 0.7f}, false},
        {"quarter turn", {0.5f, 1.4f}, 90, {1, 0.25f}, false},
        {"mirrored and turned", {0.3f, 0.1f}, 200, {0.4f, 0.4f}, true},
        {"flat", {1.2f, -1}, 45, {0.6f, 0}, false},
        {"far out", {1000.5f, -512.25f}, 137, {3, 0.01f}, true},
    };
    // A triangle, a turned box, a capsule and a circle around the origin, and a last box placed
    // near the far row, which the others could not reach.
    std::vector<engine::ColliderShape> probes(5);
    const Vector2 triangle[3] = {{0, 0}, {1.2f, -0.1f}, {0.2f, 1.1f}};
    probes[0].SetConvex(triangle, 3);
    probes[1].SetBox({0.7f, 0.2f}, {0.6f, 0.8f}, {-0.8f, 0.6f}, {0.3f, 0.9f});
    probes[2].SetCapsule({-1, -1}, {1.6f, -1.9f}, 0.3f);
    probes[3].SetCircle({1.6f, -1.5f}, 0.4f);
    probes[4].SetBox({1000, -511}, {1, 0}, {0, 1}, {0.6f, 1.5f});
    for (const RectangleCase& test : cases) {
        SCOPED_TRACE(test.name);
        const float a = test.angle * 3.14159265f / 180;
        const Vector2 axisX{std::cos(a), std::sin(a)};
        const Vector2 axisY = Vector2{-axisX.y, axisX.x} * (test.mirrored ? -1.0f : 1.0f);
        engine::ColliderShape box;
        box.SetBox(test.center, axisX, axisY, test.half);
        const Vector2 x = axisX * test.half.x;
        const Vector2 y = axisY * test.half.y;
        // The vertices are compared exactly further down, so the order of the additions matters:
        // another grouping could round differently. With mirrored axes this list runs clockwise,
        // hence the flag passed below.
        const Vector2 corners[4] = {test.center - x - y, test.center + x - y, test.center + x + y,
                                    test.center - x + y};
        engine::ColliderShape general;
        general.SetConvex(corners, 4, test.mirrored);
        ASSERT_TRUE(box.IsBox());
        // If the corners were recognised as a rectangle, both sides of the comparison would take
        // the same path and prove nothing.
        ASSERT_FALSE(general.IsBox());

        // A copy into a shape that held a larger polygon keeps the rectangle.
        engine::ColliderShape copy;
        const Vector2 octagon[8] = {{1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {0, 1}};
        copy.SetConvex(octagon, 8);
        copy.Assign(box);
        ASSERT_TRUE(copy.IsBox());
        for (const engine::ColliderShape* shape : {&box, &copy}) {
            const engine::Bounds& b = shape->GetBounds();
            const engine::Bounds& g = general.GetBounds();
            EXPECT_EQ(b.Min, g.Min);
            EXPECT_EQ(b.Max, g.Max);
            // These give Polygon somewhere to build its result and must outlive the references it
            // returns.
            b2PolygonShape made, kept;
            const b2PolygonShape& p = shape->Polygon(made);
            const b2PolygonShape& q = general.Polygon(kept);
            // Four is also what shows that nothing of the octagon is left in the copy. The loop
            // below indexes four vertices, so a wrong count stops here.
            ASSERT_EQ(p.m_count, 4);
            ASSERT_EQ(q.m_count, 4);
            EXPECT_EQ(p.m_radius, q.m_radius);
            EXPECT_NEAR(p.m_centroid.x, q.m_centroid.x, 1e-3f);
            EXPECT_NEAR(p.m_centroid.y, q.m_centroid.y, 1e-3f);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(p.m_vertices[i].x, q.m_vertices[i].x) << i;
                EXPECT_EQ(p.m_vertices[i].y, q.m_vertices[i].y) << i;
                EXPECT_NEAR(p.m_normals[i].Length(), 1, 1e-6f) << i; // even a flat edge's
                // The general path's normals carry the rounding of the corners they come from.
                const b2Vec2 edge = q.m_vertices[(i + 1) % 4] - q.m_vertices[i];
                // A flat rectangle's short edges have no direction to compare, and the tolerance
                // below would divide by zero.
                if (edge.Length() == 0)
                    continue;
                const float reach = std::fabs(test.center.x) + std::fabs(test.center.y) + test.half.x + test.half.y;
                // Coordinate rounding grows with distance from the origin and tilts short edges
                // most. In the far row reach is about 1516, which allows about 0.07 on the 0.02
                // edge but only about 0.00025 on the edge of length 6.
                const float rounding = 1e-5f + 8 * reach * FLT_EPSILON / edge.Length();
                EXPECT_NEAR(p.m_normals[i].x, q.m_normals[i].x, rounding) << i;
                EXPECT_NEAR(p.m_normals[i].y, q.m_normals[i].y, rounding) << i;
            }
            for (size_t k = 0; k < probes.size(); ++k) {
                // No expected answer is written down; the rectangle only has to agree with its
                // general twin.
                EXPECT_EQ(shape->Overlaps(probes[k]), general.Overlaps(probes[k])) << "probe " << k;
                EXPECT_EQ(probes[k].Overlaps(*shape), probes[k].Overlaps(general)) << "probe " << k;
            }
        }
    }
}

} // namespace
