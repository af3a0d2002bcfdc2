#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/ContactFilter2D.h"

namespace engine {

class Collider2D;

// Overlap queries against the live colliders (see PhysicsWorld for when positions are read).
// The span forms write at most results.size() colliders, clear the rest of the span and return
// the count; the vector forms replace the contents with every collider found. Touching counts.
class Physics2D {
public:
    static int OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results);
    static int OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results);
    // Many colliders' queries in one call, as a projectile pool asks them: collider i's hits in
    // its `perCollider` slots from results[i * perCollider], their number in counts[i] (see
    // PhysicsWorld::OverlapColliders).
    static int OverlapColliders(std::span<Collider2D* const> colliders, const ContactFilter2D& filter,
                                std::span<Collider2D*> results, size_t perCollider, std::span<int> counts);
    static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results);
    static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results);
    // A box of `size` centred on `center`, turned by `angle` degrees counter-clockwise.
    static int OverlapBox(Vector2 center, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results);
    static int OverlapBox(Vector2 center, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::vector<Collider2D*>& results);
    static int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::span<Collider2D*> results);
    static int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results);

    // Updates every collider's proxy from its transform now rather than at the end of the frame.
    static void SyncTransforms();

    // Layer names of the physics world.
    static int NameToLayer(std::string_view name);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
