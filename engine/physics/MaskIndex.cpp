#include "engine/physics/MaskIndex.h"

#include <bit>

namespace engine {

void MaskIndex::Reset(uint32_t mask) {
    _mask = mask;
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

bool MaskIndex::Prepare(const LayerSets& sets, uint64_t generation, uint64_t use) {
    _lastUse = use;
    if (generation != _generation) {
        _generation = generation;
        const uint64_t stamp = Stamp(sets, _mask);
        if (stamp != _stamp) {
            _stamp = stamp;
            _queries = 0;
            _built = false;
        }
    }
    if (!_built && ++_queries > SCAN_QUERIES)
        Build(sets);
    return _built;
}

void MaskIndex::Build(const LayerSets& sets) {
    _boxes.clear();
    _refs.clear();
    for (uint32_t bits = _mask; bits; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        const ColliderSet& set = sets[static_cast<size_t>(layer)];
        for (int i = 0; i < set.Size(); ++i) {
            _boxes.push_back(set.BoundsOf(i));
            _refs.push_back(Ref(layer, i));
        }
    }
    if (_ids.size() < _refs.size() + 1)
        _ids.resize(2 * _refs.size() + 1);
    _grid.Build(_boxes);
    _built = true;
}

int MaskIndex::Query(const Bounds& box, std::span<uint32_t> out) {
    // The grid's ids index _refs, which are ascending, so the refs keep the ids' order.
    const int found = _grid.Query(box, _ids);
    for (int k = 0; k < found; ++k)
        out[static_cast<size_t>(k)] = _refs[static_cast<size_t>(_ids[static_cast<size_t>(k)])];
    return found;
}

} // namespace engine
