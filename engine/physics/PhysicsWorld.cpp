/*
 * Keeps one proxy per registered collider in step with its layer's set, which the queries and the
 * contact pass read. Registering only queues a collider; InsertPending or RebuildLayer later puts
 * it in through Insert, which takes a shape copy from Snapshot. SyncTransforms refreshes what is
 * already in the sets and rebuilds the dirty layers last. Three records must agree throughout: a
 * collider's index into the proxies, a proxy's index into its set, and the dirty bits that say a
 * set's contents are not to be relied on.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/core/Prefetch.h"

namespace engine {

void PhysicsWorld::RegisterComponents() {
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<PolygonCollider2D>();
    ComponentRegistry::Register<CapsuleCollider2D>();
}

PhysicsWorld& PhysicsWorld::Create(Application& app) {
    static int generations = 0;
    RegisterComponents();
    app.RemoveService<PhysicsWorld>();
    PhysicsWorld& world = app.AddService(std::make_unique<PhysicsWorld>());
    world._layers.LoadSettings();
    world._generation = ++generations;
    _live = &world;
    return world;
}

void PhysicsWorld::Install(Application& app) {
    // The hook holds a number, not a pointer, so it can outlive its world. After two installs the
    // first hook holds 1 and the live world 2, so only the second steps it.
    const int generation = Create(app)._generation;
    // A hook left by a replaced world does nothing.
    app.AddPhaseHandler(FramePhase::PhysicsEvents, [generation] {
        if (_live && _live->_generation == generation)
            _live->Step();
    });
}

// Maps a missing object or an out-of-range layer, 40 say, to 0, so the result can be used as a
// shift count and an array index without a check.
int PhysicsWorld::LayerOf(const Collider2D* c) {
    const SceneObject* o = c->GetSceneObject();
    const int layer = o ? o->Layer() : 0;
    return PhysicsLayers::IsValid(layer) ? layer : 0;
}

void PhysicsWorld::Register(Collider2D* c) {
    if (c->_proxy >= 0)
        return;
    const int layer = c->Layer();
    if (!PhysicsLayers::IsValid(layer))
        Log::Error("collider on \"" + c->GetSceneObject()->Name() + "\": layer " + std::to_string(layer) +
                   " is outside 0-31, using 0");
    c->_proxy = static_cast<int>(_proxies.size());
    detail::Proxy& p = _proxies.emplace_back();
    p.collider = c;
    p.transform = &c->GetSceneObject()->GetTransform();
    p.layer = LayerOf(c);
    _proxyShapes.emplace_back();
    // Into its layer's set at the next query or sync (its transform may still move this frame),
    // unless the whole set is to be built again anyway.
    if (!((_dirtyLayers >> p.layer) & 1u)) {
        p.setIndex = detail::Proxy::PENDING;
        _pending.push_back(c);
    }
}

// Order matters: the set lets go of the collider first, then its shape copy is handed on, then the
// arrays close the gap. In a dirty layer the set is left alone, since the rebuild clears it whole.
void PhysicsWorld::Unregister(Collider2D* c) {
    const int index = c->_proxy;
    if (index < 0)
        return;
    const size_t i = static_cast<size_t>(index);
    detail::Proxy& leaving = _proxies[i];
    if (leaving.setIndex == detail::Proxy::PENDING) {
        std::erase(_pending, c);
    } else if (leaving.setIndex >= 0 && !((_dirtyLayers >> leaving.layer) & 1u)) {
        // Out of its set now: the set points at its shape copy, which goes back to the spares.
        if (Collider2D* moved = _layerSets[static_cast<size_t>(leaving.layer)].Remove(leaving.setIndex))
            ProxyOf(*moved).setIndex = leaving.setIndex;
        ++_snapshotVersion;
    }
    if (_proxyShapes[i].copy)
        _spareShapes.push_back(std::move(_proxyShapes[i].copy));
    // The last proxy fills the gap: with five proxies and index 2 leaving, proxy 4 moves to 2 and
    // its collider is told so. When the leaving one is itself the last, that write lands on `c`,
    // so -1 must be stored after it.
    _proxies[i] = _proxies.back();
    _proxyShapes[i] = std::move(_proxyShapes.back());
    _proxies[i].collider->_proxy = index;
    _proxies.pop_back();
    _proxyShapes.pop_back();
    c->_proxy = -1;
}

// The collider must be registered, as its index is used unchecked. Only the bit is set here, so
// many changes in one layer cost one rebuild.
void PhysicsWorld::MarkDirty(const Collider2D* c) {
    _dirtyLayers |= 1u << ProxyOf(*c).layer;
}

void PhysicsWorld::TriggerChanged(const Collider2D* c) {
    const detail::Proxy& p = ProxyOf(*c);
    if (p.setIndex < 0)
        return; // not inserted yet: it will be with its flag
    _layerSets[static_cast<size_t>(p.layer)].SetTrigger(p.setIndex, c);
    ++_snapshotVersion; // the mask indexes copy the flag
}

const ColliderShape* PhysicsWorld::Snapshot(Collider2D& c) {
    c.RefreshShape();
    detail::Proxy& p = ProxyOf(c);
    p.snapshotSerial = c._shapeSerial;
    if (c._shape.Kind() == ColliderShape::EnumShapeKind::Circle)
        return nullptr;
    detail::ProxyShape& s = _proxyShapes[static_cast<size_t>(c._proxy)];
    // A missing copy forces the assignment even if the serials agree, because a spare still holds
    // the shape of its former owner.
    if (!s.copy || s.serial != c._shapeSerial) {
        if (!s.copy && !_spareShapes.empty()) {
            s.copy = std::move(_spareShapes.back());
            _spareShapes.pop_back();
        } else if (!s.copy) {
            s.copy = std::make_unique<ColliderShape>();
        }
        s.copy->Assign(c._shape);
        s.serial = c._shapeSerial;
    }
    return s.copy.get();
}

void PhysicsWorld::Insert(detail::Proxy& p) {
    p.setIndex = -1; // its old index may already belong to another member
    Collider2D& c = *p.collider;
    const ColliderShape* copy = Snapshot(c);
    p.setIndex = _layerSets[static_cast<size_t>(p.layer)].Insert(&c, copy, c.HasListener());
}

void PhysicsWorld::InsertPending() {
    if (_pending.empty())
        return;
    for (Collider2D* c : _pending) {
        detail::Proxy& p = ProxyOf(*c);
        if (p.setIndex != detail::Proxy::PENDING)
            continue;
        if ((_dirtyLayers >> p.layer) & 1u)
            p.setIndex = -1; // its layer's set is built again before anything reads it
        else
            Insert(p);
    }
    _pending.clear();
    ++_snapshotVersion;
    EnsureQueryRoom();
}

void PhysicsWorld::SyncTransforms() {
    using namespace detail::tuning;
    InsertPending();
    // Layers and listeners are looked at again only after some object's changed.
    const uint32_t structure = SceneObject::StructureVersion();
    const bool recheck = !_structureKnown || structure != _structureSeen;
    _structureKnown = true;
    _structureSeen = structure;
    const size_t count = _proxies.size();
    for (size_t k = 0; k < count; ++k) {
        if (k + SYNC_AHEAD < count) {
            const detail::Proxy& ahead = _proxies[k + SYNC_AHEAD];
            PrefetchLines(ahead.transform, 1); // read for its world version
            if (!ahead.staged)
                PrefetchLines(ahead.collider, SYNC_COLLIDER_LINES); // to be refreshed from itself
        }
        detail::Proxy& p = _proxies[k];
        int layer = p.layer;
        if (recheck) {
            const int now = LayerOf(p.collider);
            if (now != layer) {
                // Both layers are rebuilt, one to lose the collider and one to gain it: a move
                // from 3 to 5 sets bits 3 and 5. Its set index still refers to the old layer, and
                // the dirty test below keeps it from being used on the new one.
                _dirtyLayers |= (1u << layer) | (1u << now);
                p.layer = layer = now;
            }
        }
        if ((_dirtyLayers >> layer) & 1u)
            continue; // rebuilt below
        detail::ColliderSet& set = _layerSets[static_cast<size_t>(layer)];
        // The quick path for circles leaves the collider's memory untouched. It needs an unmoved
        // transform since staging, and no recheck, because it does not renew the listening flag.
        if (!recheck && p.staged && p.transform->WorldVersion() == p.stagedVersion) {
            set.UpdateCircle(p.setIndex, p.center, p.radius, p.depth);
            p.snapshotSerial = p.stagedSerial;
            continue;
        }
        Collider2D& c = *p.collider;
        const ColliderShape* copy = Snapshot(c);
        const bool listening = recheck ? c.HasListener() : set.IsListening(p.setIndex);
        // A refused update dirties the layer, so its remaining members are skipped and the rebuild
        // below takes them all.
        if (!set.Update(p.setIndex, &c, copy, listening))
            _dirtyLayers |= 1u << layer;
    }
    // Each turn drops the lowest set bit of a local copy, so RebuildLayer can clear the member's
    // bits meanwhile.
    for (uint32_t dirty = _dirtyLayers; dirty; dirty &= dirty - 1)
        RebuildLayer(std::countr_zero(dirty));
    ++_snapshotVersion;
}

// Waiting members must leave the pending list here: once inserted they no longer count as pending,
// and Unregister would leave their pointers behind.
void PhysicsWorld::RebuildLayer(int layer) {
    detail::ColliderSet& set = _layerSets[static_cast<size_t>(layer)];
    set.Clear();
    // Waiting ones of this layer go in with the rest.
    std::erase_if(_pending, [this, layer](const Collider2D* c) { return ProxyOf(*c).layer == layer; });
    for (detail::Proxy& p : _proxies)
        if (p.layer == layer)
            Insert(p);
    _dirtyLayers &= ~(1u << layer);
    ++_snapshotVersion;
    EnsureQueryRoom();
}

void PhysicsWorld::EnsureQueryRoom() {
    // Room for every proxy as a candidate, kept, so queries never grow it in a running battle.
    const size_t room = _proxies.size() + 1;
    // The three buffers grow together, so one size stands for all. With 100 proxies room is 101
    // and the new size 202; the hits get extra places for the nulls written after them.
    if (_refs.size() < room) {
        _refs.resize(2 * room);
        _indices.resize(2 * room);
        _scanHits.resize(2 * room + detail::MaskIndex::MIN_HIT_ROOM);
    }
}

void PhysicsWorld::Step() {
    SyncTransforms();
    // The contact pass reads the layer sets, which are valid for it only right after the sync, so
    // nothing should come between the two.
    _contacts.Update(*this);
    _contacts.Deliver();
}

} // namespace engine
