#pragma once
#include <cstring>

#include "engine/physics/detail/BoxLanes.h"

// Eight-lane vectors for the hot loops of the broad phase. For source files only: the note below
// is turned off for the rest of the file that includes this.
// The helpers take and give the vectors by value, which is passed differently with and without
// the wider vector units. They are always inlined, into whichever build of their caller, so no
// call of theirs ever crosses between builds: the compiler's note about it does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

// On x86-64 a hot loop over wide lanes is also built for the wider vector units, the best
// chosen when loading.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WIDE_LANES_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define WIDE_LANES_CLONES
#endif

namespace engine::detail::wide {

constexpr int LANES = 8;
using Lanes = float __attribute__((vector_size(4 * LANES)));
using Ints = int __attribute__((vector_size(4 * LANES)));

[[gnu::always_inline]] inline Lanes Load(const float (&lanes)[LANES]) {
    Lanes v;
    std::memcpy(&v, lanes, sizeof v);
    return v;
}
[[gnu::always_inline]] inline Lanes Splat(float v) {
    return Lanes{} + v;
}
[[gnu::always_inline]] inline Lanes Abs(Lanes v) {
    return reinterpret_cast<Lanes>(reinterpret_cast<Ints>(v) & 0x7FFFFFFF);
}
// ProxyBody::Positive, lane by lane.
[[gnu::always_inline]] inline Lanes Positive(Lanes e) {
    const Lanes zero{};
    return zero > e ? zero : e;
}
// Bit i set where lane i of a compare holds.
[[gnu::always_inline]] inline unsigned Bits(Ints holds) {
#if defined(__AVX__)
    return static_cast<unsigned>(__builtin_ia32_movmskps256(reinterpret_cast<Lanes>(holds)));
#else
    BoxLanes::Ints quarter[LANES / 4];
    std::memcpy(quarter, &holds, sizeof holds);
    unsigned bits = 0;
    for (int q = 0; q < LANES / 4; ++q)
        bits |= BoxLanes::Bits(quarter[q]) << (4 * q);
    return bits;
#endif
}

} // namespace engine::detail::wide
