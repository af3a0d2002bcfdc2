#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Problem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/detail/ColliderSet.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/MaskIndex.h"
#include "engine/physics/detail/PhysicsTuning.h"
#include "engine/physics/detail/Proxy.h"

namespace engine {

class Application;

// The live colliders, the layer settings and the contact events. Colliders follow their
// transforms; there is no simulation.
//
// When positions are read: once a frame, after the late updates, every collider's shape is taken
// from its transform (SyncTransforms), then contacts are found and their events delivered.
// Queries see the other colliders as of that sync (a snapshot), and the querying shape where it
// is now; a trigger flag counts at once.
// A collider disabled or destroyed leaves its layer's set at once, one enabled goes in before the
// next query or sync, and a layer whose members were reshaped is rebuilt before the next query
// that searches it, so a query never meets a dead collider.
//
// What it keeps about a collider, and how it is kept in step (the rest is derived, and
// Validate() checks it):
// - the proxy (detail/Proxy.h): one record per registered collider, the truth; the collider
//   keeps only its index;
// - per layer, a set (detail/ColliderSet.h) of its proxies' bounds and bodies as of the last
//   sync, with a grid over them, updated in place by the sync and as colliders come and go
//   (_pending), and rebuilt when a layer is dirty (_dirtyLayers);
// - per query mask lately used, an index (detail/MaskIndex.h) over every searched layer's set,
//   rebuilt once the sets' versions moved and the mask is asked often enough for it to pay.
// The snapshot version counts syncs and rebuilds: an index whose version matches is current
// without looking at the sets.
class PhysicsWorld {
public:
    // The live world: the one made for the running application. It is a service of the
    // application, which destroys its scene objects (and so every collider) before it.
    static PhysicsWorld& Get() {
        ENGINE_ASSERT(_live, "no physics world: PhysicsWorld::Install comes first");
        return *_live;
    }
    // Makes the collider types known to object templates.
    static void RegisterComponents();
    // Registers the components and makes a new live world, with the layer settings read, as a
    // service of the application (replacing an earlier one); its caller steps it (benchmarks).
    static PhysicsWorld& Create(Application& app);
    // Create, then Step in the application's FramePhase::PhysicsEvents.
    static void Install(Application& app);

    PhysicsWorld() = default;
    ~PhysicsWorld() {
        if (_live == this)
            _live = nullptr;
    }
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }

    // Takes every collider's shape from its transform.
    void SyncTransforms();
    // SyncTransforms, then the contact pass and its enter and exit events.
    void Step();

    int ColliderCount() const { return static_cast<int>(_proxies.size()); }
    int ContactCount() const { return _contacts.ContactCount(); }

    // Queries. The span forms write at most results.size() colliders and clear the rest of the
    // span; the vector forms replace its contents with every collider found.
    int OverlapCollider(Collider2D& collider, const ContactFilter2D& filter, std::span<Collider2D*> results);
    int OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                        std::vector<Collider2D*>& results);
    // Many colliders' queries at once, each answered as OverlapCollider would answer it alone:
    // collider i's hits go to its `perCollider` slots from results[i * perCollider] (the rest of
    // them cleared) and their number to counts[i]; a null collider finds nothing. Only as many
    // colliders as both spans have room for are asked, and nothing past their slots is written.
    // Returns the total of the counts.
    // For a system that moves many colliders, a projectile pool say: every shape is refreshed
    // in one sweep and searched in a second, which is several times cheaper than as many calls.
    int OverlapColliders(std::span<Collider2D* const> colliders, const ContactFilter2D& filter,
                         std::span<Collider2D*> results, size_t perCollider, std::span<int> counts);
    // The same batch in steps, for a caller that walks its colliders anyway: each collider's
    // shape is refreshed and taken as it is added, while the caller has it at hand, and the batch
    // is answered once all are in, slot i for the i-th added. A dropped slot finds nothing. One
    // batch at a time; the one-call form above is one too.
    void BeginBatch(const ContactFilter2D& filter);
    void AddToBatch(Collider2D* collider);
    void DropFromBatch(size_t slot);
    int AnswerBatch(std::span<Collider2D*> results, size_t perCollider, std::span<int> counts);
    int OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                     std::span<Collider2D*> results);
    int OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                     std::vector<Collider2D*>& results);

    // Rebuilds what is derived from the proxies (each layer's set, each current mask index) and
    // compares it with what is kept: the first mismatch, named. For tests, after a step; costs
    // a full rebuild's time.
    Status Validate() const;

private:
    friend class Collider2D;
    friend class detail::ContactTracker;
    using LayerSets = detail::MaskIndex::LayerSets;

    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void MarkDirty(const Collider2D* c);
    // Takes a registered collider's new trigger flag into its layer's set.
    void TriggerChanged(const Collider2D* c);
    static int LayerOf(const Collider2D* c);
    detail::Proxy& ProxyOf(const Collider2D& c) { return _proxies[static_cast<size_t>(c._proxy)]; }
    // Empties the layer's set and inserts its proxies again.
    void RebuildLayer(int layer);
    // Puts the registered colliders waiting for their sets in.
    void InsertPending();
    void EnsureQueryRoom();
    // Refreshes the collider's shape and takes the copy its layer's set will test, when it is not
    // a circle: the copy is null for a circle.
    const ColliderShape* Snapshot(Collider2D& c);
    void Insert(detail::Proxy& proxy);
    // Called by a collider that rebuilt its shape: a circle is kept in its proxy for the next sync.
    void Stage(const Collider2D& c) {
        detail::Proxy& p = ProxyOf(c);
        p.staged = c._shape.Kind() == ColliderShape::EnumShapeKind::Circle;
        // Other shapes are copied from the collider at the sync.
        p.stagedVersion = c._poseVersion;
        p.stagedSerial = c._shapeSerial;
        p.center = c._shape.CircleCenter();
        p.radius = c._shape.CircleRadius();
        p.depth = c._depth;
    }
    // For the contact pass: valid right after SyncTransforms.
    detail::ColliderSet& LayerContents(int layer) {
        ENGINE_ASSERT(PhysicsLayers::IsValid(layer), "physics layer outside 0-31");
        return _layerSets[static_cast<size_t>(layer)];
    }

    uint32_t QueryMask(const Collider2D* self, const ContactFilter2D& filter) const;
    // The querying collider if it may be among what the mask searches (it is inserted under a
    // searched layer), else null: most queries need not look for themselves in their hits.
    const Collider2D* SearchedSelf(const Collider2D* self, uint32_t mask) const {
        return self && self->_proxy >= 0 &&
                       ((mask >> _proxies[static_cast<size_t>(self->_proxy)].layer) & 1u)
                   ? self
                   : nullptr;
    }
    detail::MaskIndex& IndexFor(uint32_t mask);
    // Rebuilds the mask's dirty layers and counts `queries` about to be made of it: its index
    // when that is ready for them, else null (the layers are then searched one by one).
    detail::MaskIndex* ReadyIndex(uint32_t mask, int queries = 1);
    // The query core: appends to `grow` when given, else fills the `capacity` slots of `out`
    // (the hits, then nulls).
    int Collect(const ColliderShape& shape, const Collider2D* self, uint32_t mask,
                const ContactFilter2D& filter, Collider2D** out, size_t capacity,
                std::vector<Collider2D*>* grow);
    // Collect without the mask's index: each searched layer's set, then the narrow phase.
    int CollectFromLayers(const ColliderShape& shape, const Collider2D* self, uint32_t mask,
                          const ContactFilter2D& filter, Collider2D** out, size_t capacity,
                          std::vector<Collider2D*>* grow);
    // OverlapColliders' second sweep, over a run of circles that ask the same ready index.
    size_t AnswerCircleRun(detail::MaskIndex& index, size_t first, size_t end, const ContactFilter2D& filter,
                           std::span<Collider2D*> results, size_t perCollider, std::span<int> counts,
                           int& total);

    // A batched query's collider as its refresh left it, so the search sweep reads two arrays:
    // this, and its circle (SearchedSelf as its self) when it is one.
    struct BatchQuery {
        uint32_t mask = 0; // 0: nothing to find (inactive, empty or not a collider)
        bool circle = false;
    };

    PhysicsLayers _layers;
    std::vector<detail::Proxy> _proxies;          // by the colliders' _proxy
    std::vector<detail::ProxyShape> _proxyShapes; // beside _proxies
    // Shape copies of unregistered colliders, kept for the next ones: pooled objects leave and
    // come back every frame, and must not allocate each time.
    std::vector<std::unique_ptr<ColliderShape>> _spareShapes;
    LayerSets _layerSets;
    uint32_t _dirtyLayers = 0;
    // Registered since the last query or sync, their layers' sets not built again meanwhile.
    std::vector<Collider2D*> _pending;
    // The masks queries used lately, each with its index.
    std::array<detail::MaskIndex, detail::tuning::MASK_INDEXES> _maskIndexes;
    uint64_t _snapshotVersion = 0; // syncs and layer rebuilds so far: the snapshot cannot change without one
    uint64_t _queryCount = 0;
    uint32_t _structureSeen = 0;
    bool _structureKnown = false;
    // Scratch of the queries, with room for every proxy as a candidate, kept so queries never
    // grow it in a running battle.
    std::vector<uint32_t> _refs;
    std::vector<int> _indices;
    std::vector<Collider2D*> _scanHits = std::vector<Collider2D*>(detail::MaskIndex::MIN_HIT_ROOM);
    std::vector<BatchQuery> _batch;
    // Beside _batch: each added shape's bounds and self, and a circle's centre and radius.
    std::vector<detail::CircleQuery> _circles;
    std::vector<Collider2D*> _batchColliders;  // beside _batch
    size_t _batchSize = 0;
    ContactFilter2D _batchFilter;
    detail::ContactTracker _contacts;
    int _generation = 0;
    static inline PhysicsWorld* _live = nullptr; // the world Get() gives
};

} // namespace engine
