#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

bool ContactTracker::IsGone(const Collider2D* c) {
    // Most frames nothing is being destroyed: then the walk up the objects, whose every step
    // misses the cache in a crowd, is not needed.
    if (!Object::AnyDestroying())
        return !c;
    if (!c || c->IsDestroying())
        return true;
    for (const SceneObject* o = c->GetSceneObject(); o; o = o->Parent())
        if (o->IsDestroying())
            return true;
    return false;
}

void ContactTracker::TestPair(const ColliderSet& setA, int i, const ColliderSet& setB, int j) {
    if (setA.Object(i) == setB.Object(j))
        return;
    if (!ColliderSet::Touch(setA, i, setB, j))
        return;
    // Read from the sets, not the colliders: in a crowd each collider read misses the cache.
    Collider2D* a = setA.Member(i);
    Collider2D* b = setB.Member(j);
    if (IsGone(a) || IsGone(b))
        return;
    uint32_t serialA = setA.Serial(i), serialB = setB.Serial(j);
    if (serialA > serialB) {
        std::swap(a, b);
        std::swap(serialA, serialB);
    }
    const uint64_t key = (static_cast<uint64_t>(serialA) << 32) | serialB;
    _found.push_back({key, a, b, setA.IsTrigger(i) || setB.IsTrigger(j)});
}

void ContactTracker::Reserve(size_t colliders) {
    // One search may find every collider, and writes one id ahead: this must follow the count
    // even when the pair lists below already have room (a crowd touching much, then growing).
    if (_candidates.size() < colliders + 1)
        _candidates.resize(2 * colliders + 64);
    // A collider seldom touches more than a couple of others; beyond that the vectors double.
    const size_t pairs = 2 * colliders + 64;
    if (_found.capacity() >= pairs)
        return;
    for (std::vector<Contact>* v : {&_touching, &_nextTouching})
        v->reserve(pairs);
    _found.reserve(pairs);
    _merged.reserve(pairs);
    _runs.reserve(pairs + 1);
    _exits.reserve(pairs);
    _enters.reserve(pairs);
}

void ContactTracker::SortFound() {
    // Each listener's pairs come in insertion order, which is mostly key order: the runs already in
    // order are found and merged, a pass for each halving of their number, rather than sorted
    // afresh. Out of order, it is a merge sort.
    const size_t n = _found.size();
    _runs.clear();
    _runs.push_back(0);
    for (size_t i = 1; i < n; ++i)
        if (_found[i].key < _found[i - 1].key)
            _runs.push_back(i);
    _runs.push_back(n);
    const auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    while (_runs.size() > 2) {
        _merged.resize(n);
        size_t kept = 0;
        size_t k = 0;
        for (; k + 2 < _runs.size(); k += 2) {
            std::merge(_found.begin() + static_cast<std::ptrdiff_t>(_runs[k]),
                       _found.begin() + static_cast<std::ptrdiff_t>(_runs[k + 1]),
                       _found.begin() + static_cast<std::ptrdiff_t>(_runs[k + 1]),
                       _found.begin() + static_cast<std::ptrdiff_t>(_runs[k + 2]),
                       _merged.begin() + static_cast<std::ptrdiff_t>(_runs[k]), byKey);
            _runs[kept++] = _runs[k];
        }
        if (k + 1 < _runs.size()) { // an odd run out, moved as it is
            std::copy(_found.begin() + static_cast<std::ptrdiff_t>(_runs[k]),
                      _found.begin() + static_cast<std::ptrdiff_t>(_runs[k + 1]),
                      _merged.begin() + static_cast<std::ptrdiff_t>(_runs[k]));
            _runs[kept++] = _runs[k];
        }
        _runs[kept++] = n;
        _runs.resize(kept);
        _found.swap(_merged);
    }
}

void ContactTracker::Update(PhysicsWorld& world) {
    _found.clear();
    Reserve(static_cast<size_t>(world.ColliderCount()));
    const PhysicsLayers& layers = world.Layers();
    // Only pairs with a listener on at least one side are tracked: walk each layer's listening
    // members and search the other layer, taking each pair from one side only.
    for (int la = 0; la < PhysicsLayers::COUNT; ++la) {
        ColliderSet& setA = world.LayerContents(la);
        if (setA.Empty())
            continue;
        for (int lb = la; lb < PhysicsLayers::COUNT; ++lb) {
            ColliderSet& setB = world.LayerContents(lb);
            if (setB.Empty() || !layers.Collides(la, lb))
                continue;
            if (setA.Listeners().empty() && setB.Listeners().empty())
                continue;
            const int searchesA = static_cast<int>(setA.Listeners().size());
            for (int i : setA.Listeners()) {
                const int found = setB.Query(setA.BoundsOf(i), _candidates, searchesA);
                for (int k = 0; k < found; ++k) {
                    const int j = _candidates[static_cast<size_t>(k)];
                    // Within a layer, a pair of listeners is taken from the lower index.
                    if (la == lb && (j == i || (setB.IsListening(j) && j < i)))
                        continue;
                    TestPair(setA, i, setB, j);
                }
            }
            if (la == lb)
                continue;
            const int searchesB = static_cast<int>(setB.Listeners().size());
            for (int j : setB.Listeners()) {
                const int found = setA.Query(setB.BoundsOf(j), _candidates, searchesB);
                for (int k = 0; k < found; ++k) {
                    const int i = _candidates[static_cast<size_t>(k)];
                    if (!setA.IsListening(i))
                        TestPair(setA, i, setB, j);
                }
            }
        }
    }
    SortFound();

    _exits.clear();
    _enters.clear();
    _nextTouching.clear();
    size_t i = 0, j = 0;
    while (i < _found.size() || j < _touching.size()) {
        const bool haveNew = i < _found.size();
        const bool haveOld = j < _touching.size();
        // The old list is dropped after, so its references are moved on, not copied: each copy
        // would touch its target's life block.
        if (haveOld && (!haveNew || _touching[j].key < _found[i].key)) {
            Contact& old = _touching[j++];
            _exits.push_back({old.key, std::move(old.a), std::move(old.b), old.trigger, false});
            continue;
        }
        const Pair& now = _found[i++];
        if (haveOld && _touching[j].key == now.key) {
            Contact& old = _touching[j++];
            if (old.trigger == now.trigger) {
                _nextTouching.push_back(std::move(old));
                continue;
            }
            // Became or stopped being a trigger contact: leave one kind, enter the other.
            _exits.push_back({old.key, std::move(old.a), std::move(old.b), old.trigger, false});
        }
        _enters.push_back({now.key, now.a, now.b, now.trigger, true});
        _nextTouching.push_back({now.key, now.a, now.b, now.trigger});
    }
    _touching.swap(_nextTouching);
    _nextTouching.clear();
}

void ContactTracker::Deliver() {
    // Exits first, so a collider passing from one trigger to the next leaves before it enters.
    for (const std::vector<Event>* list : {&_exits, &_enters}) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Event& e = (*list)[i];
            const bool heardA = DeliverTo(e.a, e.b, e.trigger, e.enter);
            const bool heardB = DeliverTo(e.b, e.a, e.trigger, e.enter);
            if (e.enter && !heardA && !heardB)
                Forget(e.key);
        }
    }
    _exits.clear();
    _enters.clear();
}

void ContactTracker::Forget(uint64_t key) {
    // An enter nobody heard (a handler destroyed a side first) must not be followed by an exit.
    auto it = std::lower_bound(_touching.begin(), _touching.end(), key,
                               [](const Contact& c, uint64_t k) { return c.key < k; });
    if (it != _touching.end() && it->key == key)
        _touching.erase(it);
}

bool ContactTracker::DeliverTo(const Ref<Collider2D>& own, const Ref<Collider2D>& other, bool trigger,
                               bool enter) {
    if (IsGone(own.Get()))
        return false;
    if (enter && IsGone(other.Get()))
        return false;
    if (!own->HasListener())
        return true; // nothing to tell on this side
    // Held by reference from here: a handler may add or destroy components.
    _listeners.clear();
    for (const Collider2D::Listener& l : own->Listeners())
        if (l.component->IsActiveAndEnabled())
            _listeners.push_back({l.component, l.listener});
    for (size_t k = 0; k < _listeners.size(); ++k) {
        Component* c = _listeners[k].component.Get();
        // An earlier handler may have destroyed either side, or this listener.
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled() || IsGone(own.Get()))
            continue;
        if (enter && IsGone(other.Get()))
            break;
        ICollisionListener* listener = _listeners[k].listener; // alive with its component
        Collider2D* otherCollider = other.Get();
        try {
            if (trigger) {
                enter ? listener->OnTriggerEnter2D(otherCollider) : listener->OnTriggerExit2D(otherCollider);
            } else {
                enter ? listener->OnCollisionEnter2D(otherCollider)
                      : listener->OnCollisionExit2D(otherCollider);
            }
        } catch (const std::exception& ex) {
            Log::Error(std::string("exception in a contact handler: ") + ex.what());
        }
    }
    _listeners.clear();
    return true;
}

void ContactTracker::Clear() {
    _found.clear();
    _touching.clear();
    _nextTouching.clear();
    _exits.clear();
    _enters.clear();
}

} // namespace engine::detail
