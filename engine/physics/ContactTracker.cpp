/*
 * Finds which colliders overlap from one Update to the next and tells the listening components on
 * their objects. Update searches each pair of colliding layers for overlaps, gives each pair a key
 * made from its two serials, and merges the sorted result with the contacts remembered from last
 * time to get exits and enters. Deliver then calls the handlers, and must run before the next
 * Update, which discards undelivered events. Handlers may destroy objects at will, so liveness is
 * asked again before each call. The remembered contacts stay sorted by key, which both the merge
 * and Forget rely on.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A collider also counts as gone when its object or any ancestor is being destroyed, even if its
// own flag is not set yet.
bool ContactTracker::IsGone(const Collider2D* c) {
    if (!c || c->IsDestroying())
        return true;
    for (const SceneObject* o = c->GetSceneObject(); o; o = o->Parent())
        if (o->IsDestroying())
            return true;
    return false;
}

// Records the pair in _found if the two shapes really overlap; the grid search that leads here
// compared only bounds. Colliders of one object never make a contact with each other.
void ContactTracker::TestPair(Collider2D* a, Collider2D* b) {
    if (a->GetSceneObject() == b->GetSceneObject())
        return;
    if (!a->WorldShape().Overlaps(b->WorldShape()))
        return;
    if (IsGone(a) || IsGone(b))
        return;
    // Lower serial first, so a pair gets the same key whichever side found it: serials 7 and 3
    // both ways give 3 in the high 32 bits and 7 in the low. Without this a lasting contact could
    // look like an exit and an enter.
    if (a->Serial() > b->Serial())
        std::swap(a, b);
    const uint64_t key = (static_cast<uint64_t>(a->Serial()) << 32) | b->Serial();
    _found.push_back({key, a, b, a->IsTrigger() || b->IsTrigger()});
}

void ContactTracker::Update(const PhysicsWorld& world) {
    _found.clear();
    const PhysicsLayers& layers = world.Layers();
    // Only pairs with a listener on at least one side are tracked: walk each layer's listening
    // members and search the other layer, taking each pair from one side only.
    for (int la = 0; la < PhysicsLayers::COUNT; ++la) {
        const PhysicsWorld::LayerSet& setA = world.LayerContents(la);
        if (setA.members.empty())
            continue;
        // Starting at la visits each pair of layers once, including a layer with itself.
        for (int lb = la; lb < PhysicsLayers::COUNT; ++lb) {
            const PhysicsWorld::LayerSet& setB = world.LayerContents(lb);
            if (setB.members.empty() || !layers.Collides(la, lb))
                continue;
            if (setA.listeners.empty() && setB.listeners.empty())
                continue;
            for (int i : setA.listeners) {
                _candidates.clear();
                setB.grid.Query(setA.bounds[static_cast<size_t>(i)], _candidates);
                for (int j : _candidates) {
                    // Within a layer, a pair of listeners is taken from the lower index.
                    if (la == lb && (j == i || (setB.listening[static_cast<size_t>(j)] && j < i)))
                        continue;
                    TestPair(setA.members[static_cast<size_t>(i)], setB.members[static_cast<size_t>(j)]);
                }
            }
            // Within one layer the loop above has already met every listener, so a second pass
            // would record pairs twice.
            if (la == lb)
                continue;
            // The other direction: listeners of lb against members of la that do not listen. Pairs
            // where both listen were taken above.
            for (int j : setB.listeners) {
                _candidates.clear();
                setA.grid.Query(setB.bounds[static_cast<size_t>(j)], _candidates);
                for (int i : _candidates)
                    if (!setA.listening[static_cast<size_t>(i)])
                        TestPair(setA.members[static_cast<size_t>(i)], setB.members[static_cast<size_t>(j)]);
            }
        }
    }
    // The merge below walks both lists by ascending key.
    std::sort(_found.begin(), _found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

    _exits.clear();
    _enters.clear();
    _nextTouching.clear();
    size_t i = 0, j = 0;
    // With 1 and 2 touching before and 2 and 3 found now, 1 exits, 2 is carried over and 3 enters.
    // _nextTouching is filled in key order, so it needs no sort of its own.
    while (i < _found.size() || j < _touching.size()) {
        const bool haveNew = i < _found.size();
        const bool haveOld = j < _touching.size();
        if (haveOld && (!haveNew || _touching[j].key < _found[i].key)) {
            const Contact& old = _touching[j++];
            _exits.push_back({old.key, old.a, old.b, old.trigger, false});
            continue;
        }
        const Pair& now = _found[i++];
        if (haveOld && _touching[j].key == now.key) {
            const Contact& old = _touching[j++];
            if (old.trigger == now.trigger) {
                _nextTouching.push_back(old);
                continue;
            }
            // Became or stopped being a trigger contact: leave one kind, enter the other.
            _exits.push_back({old.key, old.a, old.b, old.trigger, false});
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
            // Both are false only if a side was gone before either could be told. If just one side
            // heard the enter, the contact stays, so that side can get its exit later.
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

// Returns whether this side was still there to be told, not whether a listener exists. An exit
// goes ahead when the other side is gone; an enter does not.
bool ContactTracker::DeliverTo(const Ref<Collider2D>& own, const Ref<Collider2D>& other, bool trigger,
                               bool enter) {
    if (IsGone(own.Get()))
        return false;
    if (enter && IsGone(other.Get()))
        return false;
    SceneObject* object = own->GetSceneObject();
    // Listeners are gathered before the first call because a handler may add or remove components,
    // which would upset a walk over the object's own list.
    _listeners.clear();
    for (Component* c : object->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<ICollisionListener*>(c))
            _listeners.emplace_back(c);
    for (size_t k = 0; k < _listeners.size(); ++k) {
        Component* c = _listeners[k].Get();
        // An earlier handler may have destroyed either side, or this listener.
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled() || IsGone(own.Get()))
            continue;
        // No later listener can be given a live collider either, so the rest are dropped. An exit
        // carries on, with null if the other no longer exists.
        if (enter && IsGone(other.Get()))
            break;
        auto* listener = dynamic_cast<ICollisionListener*>(c);
        Collider2D* otherCollider = other.Get();
        // Caught per listener, so one failing handler does not keep the others from hearing the
        // event.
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

// Forgets contacts without raising exits; pairs still overlapping at the next Update enter again.
void ContactTracker::Clear() {
    _found.clear();
    _touching.clear();
    _nextTouching.clear();
    _exits.clear();
    _enters.clear();
}

} // namespace engine
