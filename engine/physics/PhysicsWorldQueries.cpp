// PhysicsWorld's queries: one at a time (Collect), and many at once (OverlapColliders).
#include <algorithm>
#include <bit>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/Prefetch.h"

namespace engine {

using detail::MaskIndex;

uint32_t PhysicsWorld::QueryMask(const Collider2D* self, const ContactFilter2D& filter) const {
    if (filter.UseLayerMask)
        return filter.LayerMask;
    return self ? _layers.CollisionMask(LayerOf(self)) : ContactFilter2D::ALL_LAYERS;
}

MaskIndex* PhysicsWorld::ReadyIndex(uint32_t mask, int queries) {
    InsertPending();
    for (uint32_t dirty = _dirtyLayers & mask; dirty; dirty &= dirty - 1)
        RebuildLayer(std::countr_zero(dirty));
    switch (detail::tuning::forcedQueryPath) {
    case detail::tuning::QueryPath::Auto:
        break;
    case detail::tuning::QueryPath::MaskIndex:
        queries = detail::tuning::MASK_SCAN_QUERIES + 1; // enough to build it at once
        break;
    case detail::tuning::QueryPath::Scan:
    case detail::tuning::QueryPath::LayerGrid:
        return nullptr;
    }
    MaskIndex& index = IndexFor(mask);
    return index.Prepare(_layerSets, _snapshotVersion, ++_queryCount, queries) ? &index : nullptr;
}

MaskIndex& PhysicsWorld::IndexFor(uint32_t mask) {
    MaskIndex* oldest = &_maskIndexes[0];
    for (MaskIndex& index : _maskIndexes) {
        if (index.Mask() == mask)
            return index;
        if (index.LastUse() < oldest->LastUse())
            oldest = &index;
    }
    oldest->Reset(mask);
    return *oldest;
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
    // Hits are in layer, then insertion, order, so a limited result is the same whatever the
    // grid's layout.
    if (MaskIndex* index = ReadyIndex(mask)) {
        const int n = index->Find(shape, SearchedSelf(self, mask), filter);
        return Emit(index->Hits(), static_cast<size_t>(n), out, capacity, grow);
    }
    return CollectFromLayers(shape, self, mask, filter, out, capacity, grow);
}

int PhysicsWorld::CollectFromLayers(const ColliderShape& shape, const Collider2D* self, uint32_t mask,
                                    const ContactFilter2D& filter, Collider2D** out, size_t capacity,
                                    std::vector<Collider2D*>* grow) {
    // Until the mask's index pays, each searched layer is scanned or searched in its own grid.
    const Bounds& box = shape.GetBounds();
    int found = 0;
    for (uint32_t bits = mask; bits; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        detail::ColliderSet& set = _layerSets[static_cast<size_t>(layer)];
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
        const detail::ColliderSet& set = _layerSets[static_cast<size_t>(MaskIndex::LayerOf(ref))];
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
    using namespace detail::tuning;
    size_t n = std::min(colliders.size(), counts.size());
    if (perCollider == 0) {
        std::fill_n(counts.begin(), n, 0);
        return 0;
    }
    n = std::min(n, results.size() / perCollider);
    BeginBatch(filter);
    for (size_t i = 0; i < n; ++i) {
        // The colliders and their objects are all over the heap: what the next ones read is
        // fetched ahead, the collider's own lines first and its transform's once it is in.
        if (i + BATCH_COLLIDER_AHEAD < n)
            PrefetchLines(colliders[i + BATCH_COLLIDER_AHEAD], BATCH_COLLIDER_LINES);
        if (i + BATCH_TRANSFORM_AHEAD < n && colliders[i + BATCH_TRANSFORM_AHEAD])
            if (const SceneObject* o = colliders[i + BATCH_TRANSFORM_AHEAD]->GetSceneObject())
                PrefetchLines(&o->GetTransform(), BATCH_TRANSFORM_LINES);
        AddToBatch(colliders[i]);
    }
    return AnswerBatch(results.first(n * perCollider), perCollider, counts.first(n));
}

void PhysicsWorld::BeginBatch(const ContactFilter2D& filter) {
    _batchSize = 0;
    _batchFilter = filter;
}

void PhysicsWorld::AddToBatch(Collider2D* c) {
    if (_batchSize == _batch.size()) {
        // Kept, so a pool that grows now and then settles.
        const size_t room = 2 * _batch.size() + 64;
        _batch.resize(room);
        _circles.resize(room);
        _batchColliders.resize(room);
    }
    const size_t i = _batchSize++;
    BatchQuery& q = _batch[i];
    _batchColliders[i] = c;
    q.mask = 0;
    if (!c || !c->IsActiveAndEnabled())
        return;
    c->RefreshShape();
    const ColliderShape& shape = c->_shape;
    if (shape.IsEmpty())
        return;
    q.mask = QueryMask(c, _batchFilter);
    q.circle = shape.Kind() == ColliderShape::EnumShapeKind::Circle;
    _circles[i] = {shape.GetBounds(), shape.CircleCenter(), shape.CircleRadius(), SearchedSelf(c, q.mask)};
}

void PhysicsWorld::DropFromBatch(size_t slot) {
    if (slot < _batchSize)
        _batch[slot].mask = 0;
}

int PhysicsWorld::AnswerBatch(std::span<Collider2D*> results, size_t perCollider, std::span<int> counts) {
    size_t n = std::min(_batchSize, counts.size());
    if (perCollider == 0) {
        std::fill_n(counts.begin(), n, 0);
        return 0;
    }
    n = std::min(n, results.size() / perCollider);
    const ContactFilter2D& filter = _batchFilter;
    // This reads only the added records and the broad phase, unless a shape is not a circle or
    // its mask's index is not built yet. A mask's index, once ready, stays so while only circles
    // search it: nothing is inserted meanwhile.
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
        if (q.mask != readyMask) {
            // The rest of the batch may ask as often: enough for the index to pay at once.
            ready = ReadyIndex(q.mask, static_cast<int>(std::min<size_t>(n - i, 1u << 20)));
            readyMask = ready ? q.mask : 0;
        }
        if (q.circle && ready) {
            size_t end = i + 1;
            while (end < n && _batch[end].circle && _batch[end].mask == q.mask)
                ++end;
            i = AnswerCircleRun(*ready, i, end, filter, results, perCollider, counts, total);
            continue;
        }
        const Collider2D* c = _batchColliders[i];
        if (ready) {
            const detail::CircleQuery& added = _circles[i];
            const int hits = ready->FindShape(added.box, c->_shape, added.self, filter);
            counts[i] = Emit(ready->Hits(), static_cast<size_t>(hits), out, perCollider, nullptr);
        } else {
            counts[i] = Collect(c->_shape, c, q.mask, filter, out, perCollider, nullptr);
        }
        total += counts[i++];
    }
    _batchSize = 0;
    return total;
}

size_t PhysicsWorld::AnswerCircleRun(MaskIndex& index, size_t first, size_t end, const ContactFilter2D& filter,
                                     std::span<Collider2D*> results, size_t perCollider, std::span<int> counts,
                                     int& total) {
    // The run of circles asking the same, answered in one call while each reads one cell.
    const std::span<Collider2D*> slots = results.subspan(first * perCollider, (end - first) * perCollider);
    size_t i = first + index.FindInCells({_circles.data() + first, end - first}, filter, slots, perCollider,
                                         counts.data() + first, total);
    if (i < end) { // one too large for a cell
        const detail::CircleQuery& circle = _circles[i];
        const int hits = index.FindCircle(circle.box, circle.center, circle.radius, circle.self, filter);
        counts[i] = Emit(index.Hits(), static_cast<size_t>(hits), results.data() + i * perCollider, perCollider,
                         nullptr);
        total += counts[i++];
    }
    return i;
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
