#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Component;
class ICollisionListener;
class PhysicsWorld;
} // namespace engine

namespace engine::detail {

class ColliderSet;

// Finds the touching pairs of colliders whose layers collide and of which at least one object
// has an ICollisionListener component, compares them with the last frame's, and delivers enter and exit
// events to the ICollisionListener components of both objects: first every exit, then every enter. A pair
// that stops touching because a collider was disabled or destroyed gets its exit in the next pass; a side
// that is being destroyed, or whose object is, hears nothing more. Handlers may destroy anything.
class ContactTracker {
public:
    void Update(PhysicsWorld& world);
    void Deliver();
    // Forgets every contact without events.
    void Clear();
    int ContactCount() const { return static_cast<int>(_touching.size()); }

private:
    struct Pair {
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
    };
    struct Contact {
        uint64_t key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
    };
    struct Event {
        uint64_t key;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
        bool enter;
    };

    void TestPair(const ColliderSet& setA, int i, const ColliderSet& setB, int j);
    // Orders _found by key.
    void SortFound();
    // Room for the contacts of this many colliders, so steady play never grows the lists.
    void Reserve(size_t colliders);
    // False when the side could not hear it (it or, for an enter, the other is gone).
    bool DeliverTo(const Ref<Collider2D>& own, const Ref<Collider2D>& other, bool trigger, bool enter);
    void Forget(uint64_t key);
    static bool IsGone(const Collider2D* c);

    std::vector<Pair> _found;
    std::vector<Pair> _merged; // SortFound's other half
    std::vector<size_t> _runs; // and where its runs start
    std::vector<Contact> _touching;
    std::vector<Contact> _nextTouching;
    std::vector<Event> _exits;
    std::vector<Event> _enters;
    std::vector<int> _candidates;
    // An object's listeners, each cast once.
    struct Listener {
        Ref<Component> component;
        ICollisionListener* listener;
    };
    std::vector<Listener> _listeners;
};

} // namespace engine::detail
