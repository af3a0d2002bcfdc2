#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/UniformGrid.h"

namespace engine {

class Collider2D;
class ColliderShape;
class SceneObject;

// The colliders of one layer in filing order, with what the queries and the contact pass read
// about them kept in plain arrays beside the broad phase, so rejecting a candidate never
// touches the collider itself. Bounds are the filed ones; the narrow-phase copy of a circle, the
// depth and the trigger flag follow the collider whenever they change, as the live values did. The broad phase is built on
// first use after a change; a set searched only a few times is scanned instead.
class ColliderSet {
public:
    static constexpr int MANY_SEARCHES = std::numeric_limits<int>::max();

    void Clear();
    // Files the collider with its current shape; returns its index.
    int Add(Collider2D* c, bool listening);
    // Takes the member's refreshed shape and its trigger flag into the copies.
    void Refresh(int index, const Collider2D* c);

    int Size() const { return static_cast<int>(_members.size()); }
    bool Empty() const { return _members.empty(); }
    Collider2D* Member(int i) const { return _members[static_cast<size_t>(i)]; }
    const SceneObject* Object(int i) const { return _objects[static_cast<size_t>(i)]; }
    const Bounds& BoundsOf(int i) const { return _bounds[static_cast<size_t>(i)]; }
    bool IsTrigger(int i) const { return (_flags[static_cast<size_t>(i)] & TRIGGER) != 0; }
    bool IsListening(int i) const { return (_flags[static_cast<size_t>(i)] & LISTENING) != 0; }
    float Depth(int i) const { return _round[static_cast<size_t>(i)].depth; }
    // Indices of the members whose objects have an ICollisionListener.
    const std::vector<int>& Listeners() const { return _listeners; }

    // Appends every member whose filed bounds meet `box`, each once. `searches` is how many
    // searches of this set the caller is about to make.
    void Query(const Bounds& box, std::vector<int>& out, int searches = MANY_SEARCHES);
    // Touching counts, as for ColliderShape::Overlaps.
    bool Overlaps(int i, const ColliderShape& shape) const;
    static bool Touch(const ColliderSet& a, int i, const ColliderSet& b, int j);

private:
    static constexpr uint8_t TRIGGER = 1;
    static constexpr uint8_t LISTENING = 2;
    // For this few searches before the grid exists, a scan is cheaper than building it.
    static constexpr int SCAN_SEARCHES = 8;
    // A circle's centre and radius (negative for any other shape), and the depth.
    struct Round {
        Vector2 center;
        float radius;
        float depth;
    };

    std::vector<Collider2D*> _members;
    std::vector<const SceneObject*> _objects;
    std::vector<Bounds> _bounds;
    std::vector<Round> _round;
    std::vector<uint8_t> _flags;
    std::vector<int> _listeners;
    UniformGrid _grid;
    bool _gridBuilt = false;
};

} // namespace engine
