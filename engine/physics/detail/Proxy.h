#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Vector.h"
#include "engine/physics/ColliderShape.h"

namespace engine {
class Collider2D;
class Transform;
} // namespace engine

namespace engine::detail {

// The world's record of a registered collider, reached by the collider's _proxy index. Held in
// one array the sync walks front to back, so it carries what the sync reads: a circle rebuilt
// since the last sync (by its own query, as a projectile's is) and not moved again is updated
// from here without touching the collider, which in a crowd costs cache misses.
struct Proxy {
    static constexpr int PENDING = -2; // registered, not yet in its layer's set
    Collider2D* collider = nullptr;
    const Transform* transform = nullptr; // its object's
    int layer = 0;                        // the layer it is inserted under, as of the last sync
    int setIndex = -1;                    // its index in that layer's set while inserted, or PENDING
    uint32_t stagedVersion = 0;           // the transform's world version the staged circle is at
    uint32_t stagedSerial = 0;            // the collider's shape rebuild the staged circle is
    uint32_t snapshotSerial = 0;          // the rebuild its layer's set holds (for Validate)
    bool staged = false;                  // its last rebuild made the circle below
    Vector2 center;
    float radius = 0;
    float depth = 0;
};
// The sync's stride: one record in a 64-byte line, never two.
static_assert(sizeof(Proxy) <= 64, "a proxy must stay within one cache line");

// The rest of the record, seldom read: the copy of a non-circle shape that other colliders'
// queries and the contact pass test (a circle's set holds the circle itself). Kept apart from
// Proxy so the sync's array stays small; the copy's address is stable while the proxy lives.
struct ProxyShape {
    std::unique_ptr<ColliderShape> copy; // made at the first non-circle snapshot
    uint32_t serial = 0;                 // the collider's shape rebuild it copies
};

} // namespace engine::detail
