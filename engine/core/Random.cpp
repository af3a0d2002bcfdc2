/*
 * Spreads a 64-bit seed over four 32-bit words of state, which each NextUInt call steps with
 * shifts, xors and a rotation, so equal seeds give equal sequences.
 */
#include "engine/core/Random.h"

namespace engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void Random::Seed(uint64_t seed) {
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    // Keeps the state from being all zero, from which the xors would yield zeros forever.
    _s[3] = static_cast<uint32_t>(b >> 32) | 1u;
}

uint32_t Random::NextUInt() {
    uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // In 64 bits: the span of a wide range does not fit an int.
    const int64_t span = static_cast<int64_t>(max) - min;
    // Range(-2, 3) has a span of 5: a draw of 13 leaves 3 and returns 1.
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % static_cast<uint64_t>(span)));
}

Random& Random::Global() {
    static Random global(1);
    return global;
}

} // namespace engine
