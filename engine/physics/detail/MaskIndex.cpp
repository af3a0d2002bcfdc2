/*
 * Copies the members of every layer in a mask into two parallel arrays, builds a grid and cell
 * blocks over them, and answers overlap queries from that copy. A target's position in the arrays
 * is its id in the grid, so the order in which Build appends them fixes the order of the hits.
 * PrepareChanged decides when a build is due, and searches rely on the arrays that Build sized.
 * They write into shared buffers, so each search replaces the hits of the one before.
 */
#include "engine/physics/detail/MaskIndex.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <string>

#include "engine/physics/detail/PhysicsTuning.h"

namespace engine::detail {

void MaskIndex::Reset(uint32_t mask) {
    _mask = mask;
    _stamp = 0;
    _generation = ~0ull;
    _queries = 0;
    _built = false;
}

// Versions only grow, so their sum moves whenever any of them does.
uint64_t MaskIndex::Stamp(const LayerSets& sets, uint32_t mask) {
    // Starting at 1 keeps the stamp of unchanged or empty layers apart from the 0 that Reset
    // leaves.
    uint64_t stamp = 1;
    // Clearing the lowest set bit each time visits layers in ascending order: mask 0b1010 gives
    // layer 1, then 3.
    for (uint32_t bits = mask; bits; bits &= bits - 1)
        stamp += sets[static_cast<size_t>(std::countr_zero(bits))].Version();
    return stamp;
}

bool MaskIndex::PrepareChanged(const LayerSets& sets, uint64_t generation, int queries) {
    if (generation != _generation) {
        _generation = generation;
        const uint64_t stamp = Stamp(sets, _mask);
        // An equal stamp means the change was in layers outside the mask, so the built grid and
        // the query count both stand.
        if (stamp != _stamp) {
            _stamp = stamp;
            _queries = 0;
            _built = false;
        }
    }
    // With a threshold of 8, eight single queries return false and the ninth builds; a batch of
    // nine builds at once.
    if (!_built && (_queries += queries) > tuning::MASK_SCAN_QUERIES)
        Build(sets);
    return _built;
}

void MaskIndex::Build(const LayerSets& sets) {
    _boxes.clear();
    _targets.clear();
    // Room for twice the members once more are asked for, so that a set that comes and goes
    // settles rather than growing a little at each new high.
    size_t members = 0;
    for (uint32_t bits = _mask; bits; bits &= bits - 1)
        members += static_cast<size_t>(sets[static_cast<size_t>(std::countr_zero(bits))].Size());
    if (_targets.capacity() < members) {
        _boxes.reserve(2 * members);
        _targets.reserve(2 * members);
    }
    for (uint32_t bits = _mask; bits; bits &= bits - 1) {
        const ColliderSet& set = sets[static_cast<size_t>(std::countr_zero(bits))];
        for (int i = 0; i < set.Size(); ++i) {
            _boxes.push_back(set.BoundsOf(i));
            _targets.push_back({set.Body(i), set.Member(i), set.IsTrigger(i)});
        }
    }
    // The extra id is for the grid's branch-free query, which may write one past its count. Ten
    // targets give 21 ids and 29 hits, the last 8 being room for the closing nulls.
    if (_ids.size() < _targets.size() + 1) {
        _ids.resize(2 * _targets.size() + 1);
        _hits.resize(_ids.size() + MIN_HIT_ROOM);
    }
    _grid.Build(_boxes);
    _blocks.Build(_grid, _targets, _boxes);
    _built = true;
}

namespace {

// Ascending; hits are usually one or two.
void SortIds(int* first, int* last) {
    // Sixteen ids still take the insertion loop below; seventeen go to std::sort.
    if (last - first > tuning::INSERTION_SORT_MAX) {
        std::sort(first, last);
        return;
    }
    for (int* i = first + 1; i < last; ++i)
        for (int* j = i; j > first && j[-1] > j[0]; --j)
            std::swap(j[-1], j[0]);
}

} // namespace

void MaskIndex::Order(int kept) {
    int* const ids = _ids.data();
    SortIds(ids, ids + kept);
    // Sorting moved only the ids, so the hits are looked up afresh: ids 7, 2 become the members of
    // targets 2, 7.
    for (int k = 0; k < kept; ++k)
        _hits[static_cast<size_t>(k)] = _targets[static_cast<size_t>(ids[k])].member;
}

int MaskIndex::Find(const ColliderShape& shape, const Collider2D* self, const ContactFilter2D& filter) {
    if (shape.Kind() == ColliderShape::EnumShapeKind::Circle)
        return FindCircle(shape.GetBounds(), shape.CircleCenter(), shape.CircleRadius(), self, filter);
    return FindShape(shape.GetBounds(), shape, self, filter);
}

Status MaskIndex::Validate(const LayerSets& sets) const {
    const std::string at = "mask index " + std::to_string(_mask);
    size_t k = 0;
    for (uint32_t bits = _mask; bits; bits &= bits - 1) {
        const ColliderSet& set = sets[static_cast<size_t>(std::countr_zero(bits))];
        // k runs on across layers, matching Build's append order: after a layer of three members,
        // the next one starts at target 3.
        for (int i = 0; i < set.Size(); ++i, ++k) {
            if (k >= _targets.size())
                return Problem("it holds fewer proxies than its layers", {}, at);
            const ProxyTarget& t = _targets[k];
            const Bounds b = set.BoundsOf(i);
            if (!(t.body == set.Body(i)) || t.member != set.Member(i) || t.trigger != set.IsTrigger(i) ||
                !(_boxes[k].Min == b.Min && _boxes[k].Max == b.Max))
                return Problem("its copy differs from its layer's set", {}, at + ", target " + std::to_string(k));
        }
    }
    if (k != _targets.size())
        return Problem("it holds more proxies than its layers", {}, at);
    // Every target is found by a search of its own bounds, unless they are not finite.
    std::vector<int> ids(_ids.size());
    for (size_t t = 0; t < _targets.size(); ++t) {
        const Bounds& b = _boxes[t];
        // Written as a negated test so that NaN bounds are skipped too.
        if (!(b.Min.x <= b.Max.x && b.Min.y <= b.Max.y) || !std::isfinite(b.Min.x + b.Min.y + b.Max.x + b.Max.y))
            continue;
        const int n = _grid.Query(b, ids);
        if (std::find(ids.begin(), ids.begin() + n, static_cast<int>(t)) == ids.begin() + n)
            return Problem("its grid does not find a target at its own bounds", {}, at + ", target " + std::to_string(t));
    }
    if (Status cells = _blocks.Validate(_grid, _targets, _boxes); !cells)
        return std::move(cells.TakeError()).Within(at);
    return {};
}

} // namespace engine::detail
