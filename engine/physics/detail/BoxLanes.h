#pragma once
#include "engine/physics/Bounds.h"

namespace engine::detail {

// A box as four float lanes, so one vector compare tests whether two boxes meet: a box's key
// (min x, min y, -max x, -max y) is at most, lane by lane, the probe (max x, max y, -min x,
// -min y) of every box it meets, touching included. Written with the compilers' vector
// extension, which every target we build has.
struct BoxLanes {
    using Lanes = float __attribute__((vector_size(16)));
    using Ints = int __attribute__((vector_size(16))); // what compares of Lanes give: all ones where true

    static Lanes Key(const Bounds& b) { return Lanes{b.Min.x, b.Min.y, -b.Max.x, -b.Max.y}; }
    static Lanes Probe(const Bounds& b) { return Lanes{b.Max.x, b.Max.y, -b.Min.x, -b.Min.y}; }
    static bool Meets(Lanes key, Lanes probe) { return Bits(key <= probe) == 0xF; }
    // Bit i set where lane i of a compare holds.
    static unsigned Bits(Ints holds) {
#if defined(__SSE__)
        return static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<Lanes>(holds)));
#else
        return (holds[0] & 1u) | (holds[1] & 2u) | (holds[2] & 4u) | (holds[3] & 8u);
#endif
    }
};

} // namespace engine::detail
