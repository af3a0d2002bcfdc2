#pragma once
#include <cstdint>

namespace engine {

// Seeded generator (xoshiro128**); the global one is seeded from the command line.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // [0, 1)
    float Value() { return (NextUInt() >> 8) * (1.0f / 16777216.0f); }
    // [min, max) for ints, [min, max] for floats.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

    static Random& Global();

private:
    uint32_t _s[4];
};

} // namespace engine
