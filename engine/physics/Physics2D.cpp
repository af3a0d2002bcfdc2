/*
 * Static front for overlap queries: each call turns its arguments into a ColliderShape where
 * needed and hands it to the one PhysicsWorld, which does the search. Circles and points share one
 * shape builder and boxes use another, so the span and vector forms of a query test the same
 * shape. Layer name lookups go to the world's PhysicsLayers.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Past the assert, SetCircle raises a negative radius to 0, so such a query would act as a point.
ColliderShape Circle(Vector2 center, float radius) {
    ENGINE_ASSERT(!(radius < 0), "a query circle's radius is negative");
    ColliderShape s;
    s.SetCircle(center, radius);
    return s;
}

// Builds the box from its half extents along the turned axes. Size (4, 2) at 90 degrees about the
// origin gives ax near (0, 2) and ay near (-1, 0), so the corners run (1, -2), (1, 2), (-1, 2),
// (-1, -2).
ColliderShape Box(Vector2 center, Vector2 size, float angle) {
    const float c = std::cos(angle * DEG_TO_RAD);
    const float s = std::sin(angle * DEG_TO_RAD);
    // The absolute value keeps a negative size from mirroring an axis, which would turn the
    // corners clockwise; SetConvex expects them counter-clockwise here.
    const Vector2 ax = Vector2{c, s} * (std::fabs(size.x) * 0.5f);
    const Vector2 ay = Vector2{-s, c} * (std::fabs(size.y) * 0.5f);
    const Vector2 corners[4] = {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
    ColliderShape shape;
    shape.SetConvex(corners, 4);
    return shape;
}

} // namespace

int Physics2D::OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    return PhysicsWorld::Get().OverlapCollider(collider, filter, results);
}

int Physics2D::OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
    return PhysicsWorld::Get().OverlapCollider(collider, filter, results);
}

int Physics2D::OverlapColliders(std::span<Collider2D* const> colliders, const ContactFilter2D& filter,
                                std::span<Collider2D*> results, size_t perCollider, std::span<int> counts) {
    return PhysicsWorld::Get().OverlapColliders(colliders, filter, results, perCollider, counts);
}

int Physics2D::OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) {
    return PhysicsWorld::Get().OverlapShape(Circle(center, radius), filter, results);
}

int Physics2D::OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results) {
    return PhysicsWorld::Get().OverlapShape(Circle(center, radius), filter, results);
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results) {
    return PhysicsWorld::Get().OverlapShape(Box(center, size, angle), filter, results);
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::vector<Collider2D*>& results) {
    return PhysicsWorld::Get().OverlapShape(Box(center, size, angle), filter, results);
}

// A point is a circle of radius 0; as touching counts, a point exactly on a collider's edge is
// meant to hit.
int Physics2D::OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::span<Collider2D*> results) {
    return PhysicsWorld::Get().OverlapShape(Circle(point, 0), filter, results);
}

int Physics2D::OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
    return PhysicsWorld::Get().OverlapShape(Circle(point, 0), filter, results);
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

int Physics2D::NameToLayer(std::string_view name) {
    return PhysicsWorld::Get().Layers().NameToLayer(name);
}

// Unknown names add no bit, so the mask can be 0. ContactFilter2D::ForMask keeps that as a mask of
// no layers, not as no filter.
uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
    return PhysicsWorld::Get().Layers().GetMask(names);
}

} // namespace engine
