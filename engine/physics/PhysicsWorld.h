#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/MaskIndex.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

class Application;

// The live colliders, filed per layer with a broad phase each, plus the layer settings and the
// contact events. Colliders follow their transforms; there is no simulation.
//
// When positions are read: once a frame, after the late updates, every collider's shape is taken
// from its transform (SyncTransforms), then contacts are found and their events delivered.
// Queries see the other colliders as of that sync (a snapshot), and the querying shape where it
// is now; a trigger flag counts at once.
// A layer whose set changed since (a collider enabled, disabled, destroyed or reshaped) is
// refiled before the next query that searches it, so a query never meets a dead collider.
class PhysicsWorld {
public:
    // Created on first use and never freed: colliders may still unregister at process exit.
    static PhysicsWorld& Get() {
        static PhysicsWorld* const world = new PhysicsWorld();
        return *world;
    }
    // Makes the collider types known to object templates.
    static void RegisterComponents();
    // Registers the components, reads the layer settings, and runs Step in the application's
    // FramePhase::PhysicsEvents. Installing into a new application retires the old hook.
    static void Install(Application& app);

    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }

    // Refiles every collider from its transform.
    void SyncTransforms();
    // SyncTransforms, then the contact pass and its enter and exit events.
    void Step();

    int ColliderCount() const { return static_cast<int>(_entries.size()); }
    int ContactCount() const { return _contacts.ContactCount(); }
    // For the contact pass: valid right after SyncTransforms.
    ColliderSet& LayerContents(int layer) { return _layerSets[static_cast<size_t>(layer)]; }
    const ColliderSet& LayerContents(int layer) const { return _layerSets[static_cast<size_t>(layer)]; }

    // Queries. The span forms write at most results.size() colliders and clear the rest of the
    // span; the vector forms replace its contents with every collider found.
    int OverlapCollider(Collider2D& collider, const ContactFilter2D& filter, std::span<Collider2D*> results);
    int OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                        std::vector<Collider2D*>& results);
    // Many colliders' queries at once, each answered as OverlapCollider would answer it alone:
    // collider i's hits go to its `perCollider` slots from results[i * perCollider] (the rest of
    // them cleared) and their number to counts[i]; a null collider finds nothing. Only as many
    // colliders as both spans have room for are asked. Returns the total of the counts.
    // For a system that moves many colliders, a projectile pool say: every shape is refreshed
    // in one sweep and searched in a second, which is several times cheaper than as many calls.
    int OverlapColliders(std::span<Collider2D* const> colliders, const ContactFilter2D& filter,
                         std::span<Collider2D*> results, size_t perCollider, std::span<int> counts);
    int OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                     std::span<Collider2D*> results);
    int OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                     std::vector<Collider2D*>& results);

private:
    friend class Collider2D;
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void MarkDirty(Collider2D* c);
    // Takes a filed collider's new trigger flag into its layer's set.
    void TriggerChanged(const Collider2D* c);
    static int LayerOf(const Collider2D* c);
    void RebuildLayer(int layer);
    void File(Collider2D* c);
    // Called by a collider that rebuilt its shape: a circle is kept here for the next sync.
    void Stage(const Collider2D& c) {
        Entry& e = _entries[static_cast<size_t>(c._registryIndex)];
        e.staged = c._shape.Kind() == ColliderShape::EnumShapeKind::Circle;
        // Other shapes keep a filed copy on the collider, taken at the sync.
        e.stagedVersion = c._poseVersion;
        e.center = c._shape.CircleCenter();
        e.radius = c._shape.CircleRadius();
        e.depth = c._depth;
    }
    uint32_t QueryMask(const Collider2D* self, const ContactFilter2D& filter) const;
    // The querying collider if it may be among what the mask searches (it is filed under a
    // searched layer), else null: most queries need not look for themselves in their hits.
    static const Collider2D* SearchedSelf(const Collider2D* self, uint32_t mask) {
        return self && ((mask >> self->_snapLayer) & 1u) ? self : nullptr;
    }
    MaskIndex& IndexFor(uint32_t mask);
    // Refiles the mask's changed layers and counts `queries` about to be made of it: its index
    // when that is ready for them, else null (the layers are then to be scanned).
    MaskIndex* ReadyIndex(uint32_t mask, int queries = 1);
    // The query core: appends to `grow` when given, else fills the `capacity` slots of `out`
    // (the hits, then nulls).
    int Collect(const ColliderShape& shape, const Collider2D* self, uint32_t mask,
                const ContactFilter2D& filter, Collider2D** out, size_t capacity,
                std::vector<Collider2D*>* grow);

    // A registered collider, with what the sync reads about it kept here, so that one whose
    // circle was rebuilt since (by its own query, as a projectile's is) and has not moved again
    // is refiled without being touched: in a crowd, each object read costs cache misses.
    struct Entry {
        Collider2D* collider;
        const Transform* transform; // its object's
        int layer = 0;              // the collider's _snapLayer
        int setIndex = -1;          // and _setIndex
        uint32_t stagedVersion = 0; // the transform's world version the staged circle is at
        bool staged = false;
        Vector2 center;
        float radius = 0;
        float depth = 0;
    };

    // A batched query's collider as its refresh left it, so the search sweep reads two arrays:
    // this, and its circle (SearchedSelf as its self) when it is one.
    struct BatchQuery {
        uint32_t mask = 0; // 0: nothing to find (inactive, empty or not a collider)
        bool circle = false;
    };

    PhysicsLayers _layers;
    std::vector<Entry> _entries; // by registry index
    MaskIndex::LayerSets _layerSets;
    uint32_t _dirtyLayers = 0;
    // The masks queries used lately, each with its broad phase.
    std::array<MaskIndex, 8> _maskIndexes;
    MaskIndex* _lastIndex = &_maskIndexes[0];
    uint64_t _filings = 0; // syncs and refills so far: the snapshot cannot change without one
    uint64_t _queryCount = 0;
    uint32_t _structureSeen = 0;
    bool _structureKnown = false;
    std::vector<uint32_t> _refs;
    std::vector<int> _indices;
    std::vector<BatchQuery> _batch;
    std::vector<CircleQuery> _circles; // beside _batch
    std::vector<Collider2D*> _scanHits = std::vector<Collider2D*>(MaskIndex::MIN_HIT_ROOM);
    ContactTracker _contacts;
    int _generation = 0;
};

} // namespace engine
