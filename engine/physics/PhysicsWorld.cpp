#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

void PhysicsWorld::RegisterComponents() {
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<PolygonCollider2D>();
    ComponentRegistry::Register<CapsuleCollider2D>();
}

void PhysicsWorld::Install(Application& app) {
    RegisterComponents();
    PhysicsWorld& world = Get();
    world._layers.LoadSettings();
    world._contacts.Clear();
    const int generation = ++world._generation;
    app.AddPhaseHandler(FramePhase::PhysicsEvents, [generation] {
        PhysicsWorld& w = Get();
        if (w._generation == generation)
            w.Step();
    });
}

int PhysicsWorld::LayerOf(const Collider2D* c) {
    const SceneObject* o = c->GetSceneObject();
    const int layer = o ? o->Layer() : 0;
    return PhysicsLayers::IsValid(layer) ? layer : 0;
}

void PhysicsWorld::Register(Collider2D* c) {
    if (c->_registryIndex >= 0)
        return;
    const int layer = c->Layer();
    if (!PhysicsLayers::IsValid(layer))
        Log::Error("collider on \"" + c->GetSceneObject()->Name() + "\": layer " + std::to_string(layer) +
                   " is outside 0-31, using 0");
    c->_registryIndex = static_cast<int>(_entries.size());
    c->_snapLayer = LayerOf(c);
    Entry entry;
    entry.collider = c;
    entry.transform = &c->GetSceneObject()->GetTransform();
    entry.layer = c->_snapLayer;
    _entries.push_back(entry);
    _dirtyLayers |= 1u << c->_snapLayer;
}

void PhysicsWorld::Unregister(Collider2D* c) {
    const int index = c->_registryIndex;
    if (index < 0)
        return;
    _entries[static_cast<size_t>(index)] = _entries.back();
    _entries[static_cast<size_t>(index)].collider->_registryIndex = index;
    _entries.pop_back();
    c->_registryIndex = -1;
    c->_setIndex = -1;
    _dirtyLayers |= 1u << c->_snapLayer;
}

void PhysicsWorld::MarkDirty(Collider2D* c) {
    _dirtyLayers |= 1u << c->_snapLayer;
}

void PhysicsWorld::TriggerChanged(const Collider2D* c) {
    _layerSets[static_cast<size_t>(c->_snapLayer)].SetTrigger(c->_setIndex, c);
    ++_filings; // the mask indexes copy the flag
}

void PhysicsWorld::File(Collider2D* c) {
    c->_setIndex = -1; // its old index may already belong to another member
    c->FileShape();
    c->_setIndex = _layerSets[static_cast<size_t>(c->_snapLayer)].Add(c, c->HasListener());
    _entries[static_cast<size_t>(c->_registryIndex)].setIndex = c->_setIndex;
}

namespace {

// Asks for the first `lines` cache lines at `p` (null is harmless) ahead of their use.
inline void PrefetchLines(const void* p, int lines) {
    const char* at = static_cast<const char*>(p);
    for (int k = 0; k < lines; ++k)
        __builtin_prefetch(at + 64 * k);
}

} // namespace

void PhysicsWorld::SyncTransforms() {
    // Layers and listeners are looked at again only after some object's changed.
    const uint32_t structure = SceneObject::StructureVersion();
    const bool recheck = !_structureKnown || structure != _structureSeen;
    _structureKnown = true;
    _structureSeen = structure;
    const size_t count = _entries.size();
    for (size_t k = 0; k < count; ++k) {
        if (k + 8 < count) {
            const Entry& ahead = _entries[k + 8];
            PrefetchLines(ahead.transform, 1); // read for its world version
            if (!ahead.staged)
                PrefetchLines(ahead.collider, 4); // to be refreshed and filed from itself
        }
        Entry& e = _entries[k];
        int layer = e.layer;
        if (recheck) {
            const int now = LayerOf(e.collider);
            if (now != layer) {
                _dirtyLayers |= (1u << layer) | (1u << now);
                e.collider->_snapLayer = e.layer = layer = now;
            }
        }
        if ((_dirtyLayers >> layer) & 1u)
            continue; // refilled below
        if (!recheck && e.staged && e.transform->WorldVersion() == e.stagedVersion) {
            _layerSets[static_cast<size_t>(layer)].RefileCircle(e.setIndex, e.center, e.radius, e.depth);
            continue;
        }
        Collider2D* c = e.collider;
        c->FileShape();
        ColliderSet& set = _layerSets[static_cast<size_t>(layer)];
        const bool listening = recheck ? c->HasListener() : set.IsListening(c->_setIndex);
        if (!set.Refile(c->_setIndex, c, listening))
            _dirtyLayers |= 1u << layer;
    }
    for (uint32_t dirty = _dirtyLayers; dirty; dirty &= dirty - 1)
        RebuildLayer(std::countr_zero(dirty));
    ++_filings;
}

void PhysicsWorld::RebuildLayer(int layer) {
    ColliderSet& set = _layerSets[static_cast<size_t>(layer)];
    set.Clear();
    for (const Entry& e : _entries)
        if (e.layer == layer)
            File(e.collider);
    _dirtyLayers &= ~(1u << layer);
    ++_filings;
    // Room for every collider as a candidate, kept, so queries never grow it in a running battle.
    const size_t room = _entries.size() + 1;
    if (_refs.size() < room) {
        _refs.resize(2 * room);
        _indices.resize(2 * room);
        _scanHits.resize(2 * room + MaskIndex::MIN_HIT_ROOM);
    }
}

void PhysicsWorld::Step() {
    SyncTransforms();
    _contacts.Update(*this);
    _contacts.Deliver();
}

uint32_t PhysicsWorld::QueryMask(const Collider2D* self, const ContactFilter2D& filter) const {
    if (filter.UseLayerMask)
        return filter.LayerMask;
    return self ? _layers.CollisionMask(LayerOf(self)) : ContactFilter2D::ALL_LAYERS;
}

MaskIndex* PhysicsWorld::ReadyIndex(uint32_t mask, int queries) {
    for (uint32_t dirty = _dirtyLayers & mask; dirty; dirty &= dirty - 1)
        RebuildLayer(std::countr_zero(dirty));
    MaskIndex& index = IndexFor(mask);
    return index.Prepare(_layerSets, _filings, ++_queryCount, queries) ? &index : nullptr;
}

MaskIndex& PhysicsWorld::IndexFor(uint32_t mask) {
    if (_lastIndex->Mask() == mask)
        return *_lastIndex;
    MaskIndex* oldest = &_maskIndexes[0];
    for (MaskIndex& index : _maskIndexes) {
        if (index.Mask() == mask)
            return *(_lastIndex = &index);
        if (index.LastUse() < oldest->LastUse())
            oldest = &index;
    }
    oldest->Reset(mask);
    return *(_lastIndex = oldest);
}

namespace {

// Puts the `n` hits, in order, into `grow` when given; else the first `capacity` of them into
// `out`, clearing the rest of it. `hits` is followed by MaskIndex::MIN_HIT_ROOM nulls.
inline int Emit(Collider2D* const* hits, size_t n, Collider2D** out, size_t capacity,
                std::vector<Collider2D*>* grow) {
    if (grow) {
        grow->insert(grow->end(), hits, hits + n);
        return static_cast<int>(n);
    }
    const size_t count = std::min(n, capacity);
    if (capacity <= MaskIndex::MIN_HIT_ROOM) {
        // The usual small result array: copied whole, hits and then nulls, whatever the count.
        for (size_t k = 0; k < capacity; ++k)
            out[k] = hits[k];
    } else {
        std::copy(hits, hits + count, out);
        std::fill(out + count, out + capacity, nullptr);
    }
    return static_cast<int>(count);
}

} // namespace

int PhysicsWorld::Collect(const ColliderShape& shape, const Collider2D* self, uint32_t mask,
                          const ContactFilter2D& filter, Collider2D** out, size_t capacity,
                          std::vector<Collider2D*>* grow) {
    if (shape.IsEmpty() || mask == 0 || (!grow && capacity == 0)) {
        if (!grow)
            std::fill(out, out + capacity, nullptr);
        return 0;
    }
    // Hits are in layer, then filing, order, so a limited result is the same whatever the
    // grid's layout.
    if (MaskIndex* index = ReadyIndex(mask)) {
        const int n = index->Find(shape, SearchedSelf(self, mask), filter);
        return Emit(index->Hits(), static_cast<size_t>(n), out, capacity, grow);
    }
    // Until the mask's grid pays, each searched layer is scanned or walked in its own grid.
    const Bounds& box = shape.GetBounds();
    int found = 0;
    for (uint32_t bits = mask; bits; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        ColliderSet& set = _layerSets[static_cast<size_t>(layer)];
        if (set.Empty())
            continue;
        const int n = set.Query(box, _indices, 1);
        for (int k = 0; k < n; ++k)
            _refs[static_cast<size_t>(found++)] = MaskIndex::Ref(layer, _indices[static_cast<size_t>(k)]);
    }
    // Narrow phase first, keeping the hits in place, so only those need ordering.
    uint32_t* const first = _refs.data();
    uint32_t* last = first;
    for (int k = 0; k < found; ++k) {
        const uint32_t ref = first[k];
        const ColliderSet& set = _layerSets[static_cast<size_t>(MaskIndex::LayerOf(ref))];
        const int id = MaskIndex::IndexOf(ref);
        if (set.Member(id) == self || (!filter.UseTriggers && set.IsTrigger(id)) ||
            !filter.AcceptsDepth(set.Depth(id)) || !set.Overlaps(id, shape))
            continue;
        *last++ = ref;
    }
    std::sort(first, last);
    const size_t n = static_cast<size_t>(last - first);
    for (size_t k = 0; k < n; ++k)
        _scanHits[k] = _layerSets[static_cast<size_t>(MaskIndex::LayerOf(first[k]))].Member(
            MaskIndex::IndexOf(first[k]));
    std::fill_n(_scanHits.begin() + static_cast<std::ptrdiff_t>(n), MaskIndex::MIN_HIT_ROOM, nullptr);
    return Emit(_scanHits.data(), n, out, capacity, grow);
}

int PhysicsWorld::OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                                  std::span<Collider2D*> results) {
    if (!collider.IsActiveAndEnabled()) {
        std::fill(results.begin(), results.end(), nullptr);
        return 0;
    }
    collider.RefreshShape();
    return Collect(collider._shape, &collider, QueryMask(&collider, filter), filter, results.data(),
                   results.size(), nullptr);
}

int PhysicsWorld::OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                                  std::vector<Collider2D*>& results) {
    results.clear();
    if (!collider.IsActiveAndEnabled())
        return 0;
    collider.RefreshShape();
    return Collect(collider._shape, &collider, QueryMask(&collider, filter), filter, nullptr, 0, &results);
}

int PhysicsWorld::OverlapColliders(std::span<Collider2D* const> colliders, const ContactFilter2D& filter,
                                   std::span<Collider2D*> results, size_t perCollider,
                                   std::span<int> counts) {
    size_t n = std::min(colliders.size(), counts.size());
    if (perCollider == 0) {
        std::fill_n(counts.begin(), n, 0);
        return 0;
    }
    n = std::min(n, results.size() / perCollider);
    if (_batch.size() < n) {
        _batch.resize(2 * n); // kept, so a pool that grows now and then settles
        _circles.resize(2 * n);
    }
    // The first sweep touches each collider and its transform once.
    for (size_t i = 0; i < n; ++i) {
        // The colliders and their objects are all over the heap: what the next ones read is
        // fetched ahead, the collider's own lines first and its transform's once it is in.
        if (i + 16 < n)
            PrefetchLines(colliders[i + 16], 4);
        if (i + 8 < n && colliders[i + 8])
            if (const SceneObject* o = colliders[i + 8]->GetSceneObject())
                PrefetchLines(&o->GetTransform(), 2);
        BatchQuery& q = _batch[i];
        Collider2D* c = colliders[i];
        q.mask = 0;
        if (!c || !c->IsActiveAndEnabled())
            continue;
        c->RefreshShape();
        const ColliderShape& shape = c->_shape;
        if (shape.IsEmpty())
            continue;
        q.mask = QueryMask(c, filter);
        q.circle = shape.Kind() == ColliderShape::EnumShapeKind::Circle;
        _circles[i] = {shape.GetBounds(), shape.CircleCenter(), shape.CircleRadius(),
                       SearchedSelf(c, q.mask)};
    }
    // The second reads only that sweep's records and the broad phase, unless a shape is not a
    // circle or its mask's grid is not built yet. A mask's index, once ready, stays so while only
    // circles search it: nothing is filed meanwhile.
    int total = 0;
    uint32_t readyMask = 0;
    MaskIndex* ready = nullptr;
    for (size_t i = 0; i < n;) {
        const BatchQuery& q = _batch[i];
        Collider2D** out = results.data() + i * perCollider;
        if (q.mask == 0) {
            std::fill(out, out + perCollider, nullptr);
            counts[i++] = 0;
            continue;
        }
        if (q.circle && q.mask != readyMask) {
            // The rest of the batch may ask as often: enough for the grid to pay at once.
            ready = ReadyIndex(q.mask, static_cast<int>(std::min<size_t>(n - i, 1u << 20)));
            readyMask = ready ? q.mask : 0;
        }
        if (q.circle && ready) {
            // The run of circles asking the same, answered in one call while each reads one cell.
            size_t end = i + 1;
            while (end < n && _batch[end].circle && _batch[end].mask == q.mask)
                ++end;
            i += ready->FindInCells({_circles.data() + i, end - i}, filter, out, perCollider,
                                    counts.data() + i, total);
            if (i < end) { // one too large for a cell
                const CircleQuery& circle = _circles[i];
                const int hits =
                    ready->FindCircle(circle.box, circle.center, circle.radius, circle.self, filter);
                counts[i] = Emit(ready->Hits(), static_cast<size_t>(hits), results.data() + i * perCollider,
                                 perCollider, nullptr);
                total += counts[i++];
            }
            continue;
        }
        counts[i] = Collect(colliders[i]->_shape, colliders[i], q.mask, filter, out, perCollider, nullptr);
        total += counts[i++];
        readyMask = 0; // it may have taken that index for another mask
    }
    return total;
}

int PhysicsWorld::OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    return Collect(shape, nullptr, QueryMask(nullptr, filter), filter, results.data(), results.size(),
                   nullptr);
}

int PhysicsWorld::OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
    results.clear();
    return Collect(shape, nullptr, QueryMask(nullptr, filter), filter, nullptr, 0, &results);
}

} // namespace engine
