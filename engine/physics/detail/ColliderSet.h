#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Problem.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/detail/ProxyBody.h"
#include "engine/physics/detail/UniformGrid.h"

namespace engine {
class Collider2D;
class ColliderShape;
class SceneObject;
} // namespace engine

namespace engine::detail {


// The proxies of one layer in insertion order, with what the queries and the contact pass read
// about them kept in plain arrays beside the broad phase, so rejecting a candidate never
// touches the collider itself. The set lives across frames: the frame's sync updates each
// member in place, and only a change of membership empties it and inserts every member again. Bounds, the
// narrow-phase body and the depth are a snapshot of the last update; the trigger flag follows
// the collider at once. The grid is built on first use after an update moved something; a set
// searched only a few times is scanned instead (tuning::SET_SCAN_*).
class ColliderSet {
public:
    static constexpr int MANY_SEARCHES = std::numeric_limits<int>::max();

    void Clear();
    // Inserts the collider with its current shape (`copy` its non-circle copy); returns its index.
    int Insert(Collider2D* c, const ColliderShape* copy, bool listening);
    // Takes the member's current shape; false when its listening changed, which needs the set
    // rebuilt instead.
    bool Update(int index, const Collider2D* c, const ColliderShape* copy, bool listening);
    // Takes a member's new bounds and body, as its collider's shape now gives them.
    void Update(int index, const Bounds& bounds, const ProxyBody& body);
    // The same for a member that is now the circle given.
    void UpdateCircle(int index, Vector2 center, float radius, float depth);
    void SetTrigger(int index, const Collider2D* c);
    // Takes a member out, the last member moving into its index; returns the member now at that
    // index, or null when it was the last. A crowd's projectiles come and go by the hundred a
    // frame: this keeps the set instead of building it again.
    Collider2D* Remove(int index);
    // Changes whenever the snapshot or a trigger flag does (an insert, a moved member, a flag
    // set), never going back.
    uint32_t Version() const { return _version; }

    int Size() const { return static_cast<int>(_members.size()); }
    bool Empty() const { return _members.empty(); }
    Collider2D* Member(int i) const { return _members[static_cast<size_t>(i)]; }
    const SceneObject* Object(int i) const { return _objects[static_cast<size_t>(i)]; }
    uint32_t Serial(int i) const { return _serials[static_cast<size_t>(i)]; } // the member's
    Bounds BoundsOf(int i) const {
        const KeyBlock& b = _keyBlocks[static_cast<size_t>(i) / KEY_LANES];
        const size_t lane = static_cast<size_t>(i) % KEY_LANES;
        return {{b.minX[lane], b.minY[lane]}, {b.maxX[lane], b.maxY[lane]}};
    }
    bool IsTrigger(int i) const { return (_flags[static_cast<size_t>(i)] & TRIGGER) != 0; }
    bool IsListening(int i) const { return (_flags[static_cast<size_t>(i)] & LISTENING) != 0; }
    float Depth(int i) const { return _places[static_cast<size_t>(i)].depth; }
    ProxyBody Body(int i) const {
        const Place& p = _places[static_cast<size_t>(i)];
        if (_flags[static_cast<size_t>(i)] & CIRCLE) // its form need not be read
            return ProxyBody::Circle(p.center, p.radius, p.depth);
        const Form& f = _forms[static_cast<size_t>(i)];
        return {p.center, f.axisX, f.half, p.radius, p.depth, f.shape, f.rounded};
    }
    // Indices of the members whose objects have an ICollisionListener.
    const std::vector<int>& Listeners() const { return _listeners; }

    // Writes the index of every member whose bounds meet `box`, each once, and returns how many;
    // `out` needs room for one more than the members. `searches` is how many searches of this
    // set the caller is about to make.
    int Query(const Bounds& box, std::span<int> out, int searches = MANY_SEARCHES);
    // Checks the arrays against each other (flags, listeners, padding lanes, the grid's copy of
    // the bounds): the first mismatch, named.
    Status Validate() const;
    // Touching counts, as for ColliderShape::Overlaps.
    bool Overlaps(int i, const ColliderShape& shape) const { return Body(i).Overlaps(shape); }
    static bool Touch(const ColliderSet& a, int i, const ColliderSet& b, int j) {
        return ProxyBody::Touch(a.Body(i), b.Body(j));
    }

private:
    static constexpr uint8_t TRIGGER = 1;
    static constexpr uint8_t LISTENING = 2;
    static constexpr uint8_t CIRCLE = 4; // its form is a circle's
    static constexpr size_t KEY_LANES = 8;

    // The bounds, eight members to a block and one field to a lane, so a scan tests eight
    // members with a few compares. Lanes past the last member hold NaN, which meets nothing.
    struct KeyBlock {
        float minX[KEY_LANES], minY[KEY_LANES], maxX[KEY_LANES], maxY[KEY_LANES];
    };
    // The bodies in two parts, so that updating a moved circle reads and writes only its
    // place: in a crowd, the sync's cost is the bytes it moves.
    struct Place {
        Vector2 center;
        float radius = 0;
        float depth = 0;
        bool operator==(const Place&) const = default;
    };
    struct Form {
        Vector2 axisX{1, 0};
        Vector2 half;
        const ColliderShape* shape = nullptr;
        bool rounded = false;
        bool operator==(const Form&) const = default;
    };

    static_assert(sizeof(KeyBlock) == 128, "a block of bounds is two cache lines");
    static_assert(sizeof(Place) == 16, "four places to a cache line: the sync moves these");
    static_assert(sizeof(Form) == 32, "two forms to a cache line");

    void SetKey(size_t index, const Bounds& b);
    // Takes the bounds and the place, each if it changed.
    void Move(size_t index, const Bounds& b, const Place& place);
    int Scan(const Bounds& box, int* out) const;

    std::vector<Collider2D*> _members;
    std::vector<const SceneObject*> _objects;
    std::vector<uint32_t> _serials;
    std::vector<KeyBlock> _keyBlocks;
    std::vector<Place> _places;
    std::vector<Form> _forms;
    std::vector<uint8_t> _flags;
    std::vector<int> _listeners;
    std::vector<Bounds> _gridBoxes; // the bounds again, for a build of the grid
    UniformGrid _grid;
    bool _gridBuilt = false;
    uint32_t _version = 0;
};

// Inline: the frame's sync updates thousands of moved circles through these.
inline void ColliderSet::UpdateCircle(int index, Vector2 center, float radius, float depth) {
    const size_t i = static_cast<size_t>(index);
    if (!(_flags[i] & CIRCLE)) {
        Update(index, ColliderShape::CircleBounds(center, radius), ProxyBody::Circle(center, radius, depth));
        return;
    }
    Move(i, ColliderShape::CircleBounds(center, radius), {center, radius, depth});
}

inline void ColliderSet::SetKey(size_t index, const Bounds& b) {
    KeyBlock& block = _keyBlocks[index / KEY_LANES];
    const size_t lane = index % KEY_LANES;
    block.minX[lane] = b.Min.x;
    block.minY[lane] = b.Min.y;
    block.maxX[lane] = b.Max.x;
    block.maxY[lane] = b.Max.y;
}

inline void ColliderSet::Move(size_t i, const Bounds& b, const Place& place) {
    KeyBlock& block = _keyBlocks[i / KEY_LANES];
    const size_t lane = i % KEY_LANES;
    // Any change at all drops the grid; an unmoved set keeps it for the next frame.
    if (!(block.minX[lane] == b.Min.x && block.minY[lane] == b.Min.y && block.maxX[lane] == b.Max.x &&
          block.maxY[lane] == b.Max.y)) {
        SetKey(i, b);
        _gridBuilt = false;
        ++_version;
    }
    if (!(place == _places[i])) {
        _places[i] = place;
        ++_version; // a new depth, or a turn within the same bounds: the snapshot's change, not the grid's
    }
}

} // namespace engine::detail
