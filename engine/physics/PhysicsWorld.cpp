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
    _dirtyLayers |= 1u << c->_snapLayer;
}

void PhysicsWorld::MarkDirty(Collider2D* c) {
    _dirtyLayers |= 1u << c->_snapLayer;
}

namespace {

void ClearSet(PhysicsWorld::LayerSet& set) {
    set.members.clear();
    set.bounds.clear();
    set.listening.clear();
    set.listeners.clear();
}

} // namespace

void PhysicsWorld::File(LayerSet& set, Collider2D* c) {
    c->RefreshShape();
    const bool listening = c->HasListener();
    if (listening)
        set.listeners.push_back(static_cast<int>(set.members.size()));
    set.members.push_back(c);
    set.bounds.push_back(c->_shape.GetBounds());
    set.listening.push_back(listening ? 1 : 0);
}

void PhysicsWorld::SyncTransforms() {
    for (LayerSet& set : _layerSets)
        ClearSet(set);
    for (Collider2D* c : _colliders) {
        c->_snapLayer = LayerOf(c);
        File(_layerSets[static_cast<size_t>(c->_snapLayer)], c);
    }
    for (LayerSet& set : _layerSets)
        set.grid.Build(set.bounds);
    _dirtyLayers = 0;
}

void PhysicsWorld::RebuildLayer(int layer) {
    LayerSet& set = _layerSets[static_cast<size_t>(layer)];
    ClearSet(set);
    for (Collider2D* c : _colliders)
        if (c->_snapLayer == layer)
            File(set, c);
    set.grid.Build(set.bounds);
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
        const LayerSet& set = _layerSets[static_cast<size_t>(std::countr_zero(bits))];
        if (set.members.empty())
            continue;
        _candidates.clear();
        set.grid.Query(shape.GetBounds(), _candidates);
        // Filing order, so a limited result is the same whatever the grid's layout.
        if (_candidates.size() <= 16) {
            for (size_t i = 1; i < _candidates.size(); ++i)
                for (size_t j = i; j > 0 && _candidates[j - 1] > _candidates[j]; --j)
                    std::swap(_candidates[j - 1], _candidates[j]);
        } else {
            std::sort(_candidates.begin(), _candidates.end());
        }
        for (int id : _candidates) {
            Collider2D* c = set.members[static_cast<size_t>(id)];
            if (c == self || (!filter.UseTriggers && c->IsTrigger()) || !filter.AcceptsDepth(c->_depth))
                continue;
            if (!shape.Overlaps(c->_shape))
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
    std::fill(results.begin(), results.end(), nullptr);
    if (!collider.IsActiveAndEnabled())
        return 0;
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

int PhysicsWorld::OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    std::fill(results.begin(), results.end(), nullptr);
    return Collect(shape, nullptr, QueryMask(nullptr, filter), filter, results.data(), results.size(),
                   nullptr);
}

int PhysicsWorld::OverlapShape(const ColliderShape& shape, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
    results.clear();
    return Collect(shape, nullptr, QueryMask(nullptr, filter), filter, nullptr, 0, &results);
}

} // namespace engine
