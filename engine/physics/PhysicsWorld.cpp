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

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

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
    const int layer = c->Layer();
    return PhysicsLayers::IsValid(layer) ? layer : 0;
}

void PhysicsWorld::Register(Collider2D* c) {
    if (c->_registryIndex >= 0)
        return;
    const int layer = c->Layer();
    if (!PhysicsLayers::IsValid(layer))
        Log::Error("collider on \"" + c->GetSceneObject()->Name() + "\": layer " + std::to_string(layer) +
                   " is outside 0-31, using 0");
    c->_registryIndex = static_cast<int>(_colliders.size());
    c->_snapLayer = LayerOf(c);
    _colliders.push_back(c);
    _dirtyLayers |= 1u << c->_snapLayer;
}

void PhysicsWorld::Unregister(Collider2D* c) {
    const int index = c->_registryIndex;
    if (index < 0)
        return;
    Collider2D* last = _colliders.back();
    _colliders[static_cast<size_t>(index)] = last;
    last->_registryIndex = index;
    _colliders.pop_back();
    c->_registryIndex = -1;
    c->_setIndex = -1;
    _dirtyLayers |= 1u << c->_snapLayer;
}

void PhysicsWorld::MarkDirty(Collider2D* c) {
    _dirtyLayers |= 1u << c->_snapLayer;
}

void PhysicsWorld::UpdateFiled(const Collider2D* c) {
    _layerSets[static_cast<size_t>(c->_snapLayer)].Refresh(c->_setIndex, c);
}

void PhysicsWorld::File(Collider2D* c) {
    c->_setIndex = -1; // its old index may already belong to another member
    c->RefreshShape();
    c->_setIndex = _layerSets[static_cast<size_t>(c->_snapLayer)].Add(c, c->HasListener());
}

void PhysicsWorld::SyncTransforms() {
    for (ColliderSet& set : _layerSets)
        set.Clear();
    // Sized from the collider count so the query buffers never grow in a running battle.
    if (_candidates.capacity() < _colliders.size())
        _candidates.reserve(2 * _colliders.size());
    for (Collider2D* c : _colliders) {
        c->_snapLayer = LayerOf(c);
        File(c);
    }
    _dirtyLayers = 0;
}

void PhysicsWorld::RebuildLayer(int layer) {
    _layerSets[static_cast<size_t>(layer)].Clear();
    for (Collider2D* c : _colliders)
        if (c->_snapLayer == layer)
            File(c);
    _dirtyLayers &= ~(1u << layer);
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

int PhysicsWorld::Collect(const ColliderShape& shape, const Collider2D* self, uint32_t mask,
                          const ContactFilter2D& filter, Collider2D** out, size_t capacity,
                          std::vector<Collider2D*>* grow) {
    if (shape.IsEmpty() || (!grow && capacity == 0))
        return 0;
    for (uint32_t dirty = _dirtyLayers & mask; dirty; dirty &= dirty - 1)
        RebuildLayer(std::countr_zero(dirty));
    size_t count = 0;
    for (uint32_t bits = mask; bits; bits &= bits - 1) {
        ColliderSet& set = _layerSets[static_cast<size_t>(std::countr_zero(bits))];
        if (set.Empty())
            continue;
        _candidates.clear();
        set.Query(shape.GetBounds(), _candidates);
        // Filing order, so a limited result is the same whatever the grid's layout.
        if (_candidates.size() <= 16) {
            for (size_t i = 1; i < _candidates.size(); ++i)
                for (size_t j = i; j > 0 && _candidates[j - 1] > _candidates[j]; --j)
                    std::swap(_candidates[j - 1], _candidates[j]);
        } else {
            std::sort(_candidates.begin(), _candidates.end());
        }
        for (int id : _candidates) {
            Collider2D* c = set.Member(id);
            if (c == self || (!filter.UseTriggers && set.IsTrigger(id)) || !filter.AcceptsDepth(set.Depth(id)))
                continue;
            if (!set.Overlaps(id, shape))
                continue;
            if (grow) {
                grow->push_back(c);
                ++count;
                continue;
            }
            out[count++] = c;
            if (count == capacity)
                return static_cast<int>(count);
        }
    }
    return static_cast<int>(count);
}

int PhysicsWorld::OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                                  std::span<Collider2D*> results) {
    int count = 0;
    if (collider.IsActiveAndEnabled()) {
        collider.RefreshShape();
        count = Collect(collider._shape, &collider, QueryMask(&collider, filter), filter, results.data(),
                        results.size(), nullptr);
    }
    std::fill(results.begin() + count, results.end(), nullptr);
    return count;
}

int PhysicsWorld::OverlapCollider(Collider2D& collider, const ContactFilter2D& filter,
                                  std::vector<Collider2D*>& results) {
    results.clear();
    if (!collider.IsActiveAndEnabled())
        return 0;
    collider.RefreshShape();
    return Collect(collider._shape, &collider, QueryMask(&collider, filter), filter, nullptr, 0, &results);
}

int PhysicsWorld::OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    const int count =
        Collect(shape, nullptr, QueryMask(nullptr, filter), filter, results.data(), results.size(), nullptr);
    std::fill(results.begin() + count, results.end(), nullptr);
    return count;
}

int PhysicsWorld::OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
    results.clear();
    return Collect(shape, nullptr, QueryMask(nullptr, filter), filter, nullptr, 0, &results);
}

} // namespace engine
