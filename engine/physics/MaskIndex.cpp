/*
 * Keeps one searchable copy of all the colliders in a mask's layers and answers overlap queries
 * from it. PrepareChanged decides whether the copy still holds and when a rebuild is worth it;
 * Find may be used only once it has returned true. Hits are gathered as target numbers, then
 * sorted and turned into members by Order.
 */
#include "engine/physics/MaskIndex.h"

#include <algorithm>
#include <bit>

namespace engine {

void MaskIndex::Reset(uint32_t mask) {
    _mask = mask;
    // Stamp starts its sum at 1, so 0 forces a fresh start at the next prepare.
    _stamp = 0;
    _generation = ~0ull;
    _queries = 0;
    _built = false;
}

// Versions only grow, so their sum moves whenever any of them does.
uint64_t MaskIndex::Stamp(const LayerSets& sets, uint32_t mask) {
    uint64_t stamp = 1;
    for (uint32_t bits = mask; bits; bits &= bits - 1)
        stamp += sets[static_cast<size_t>(std::countr_zero(bits))].Version();
    return stamp;
}

// A new generation alone does not discard the index: if only layers outside the mask changed, the
// stamp is the same and the grid stays.
bool MaskIndex::PrepareChanged(const LayerSets& sets, uint64_t generation, int queries) {
    if (generation != _generation) {
        _generation = generation;
        const uint64_t stamp = Stamp(sets, _mask);
        if (stamp != _stamp) {
            _stamp = stamp;
            _queries = 0;
            _built = false;
        }
    }
    // Eight single queries after a change return false; the ninth builds and is answered from the
    // grid.
    if (!_built && (_queries += queries) > SCAN_QUERIES)
        Build(sets);
    return _built;
}

void MaskIndex::Build(const LayerSets& sets) {
    _boxes.clear();
    _targets.clear();
    for (uint32_t bits = _mask; bits; bits &= bits - 1) {
        const ColliderSet& set = sets[static_cast<size_t>(std::countr_zero(bits))];
        for (int i = 0; i < set.Size(); ++i) {
            _boxes.push_back(set.BoundsOf(i));
            _targets.push_back({set.Body(i), set.Member(i), set.IsTrigger(i)});
        }
    }
    // Grows to twice the need, so slowly rising counts seldom reallocate: 100 targets give 201 ids
    // and 209 hits.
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
    if (last - first > 16) {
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
    for (int k = 0; k < kept; ++k)
        _hits[static_cast<size_t>(k)] = _targets[static_cast<size_t>(ids[k])].member;
}

int MaskIndex::Find(const ColliderShape& shape, const Collider2D* self, const ContactFilter2D& filter) {
    if (shape.Kind() == ColliderShape::EnumShapeKind::Circle)
        return FindCircle(shape.GetBounds(), shape.CircleCenter(), shape.CircleRadius(), self, filter);
    return Collect(shape.GetBounds(), self, filter, [&shape](const FiledBody& body) { return body.Overlaps(shape); });
}

} // namespace engine
