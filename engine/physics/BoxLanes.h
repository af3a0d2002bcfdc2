#pragma once
#include "engine/physics/Bounds.h"

namespace engine {

// A box as four float lanes, so one vector compare tests whether two boxes meet: a box's key
// (min x, min y, -max x, -max y) is at most, lane by lane, the probe (max x, max y, -min x,
// -min y) of every box it meets, touching included. Written with the compilers' vector
// extension, which every target we build has.
struct BoxLanes {
    using Lanes = float __attribute__((vector_size(16)));

    static Lanes Key(const Bounds& b) { return Lanes{b.Min.x, b.Min.y, -b.Max.x, -b.Max.y}; }
    static Lanes Probe(const Bounds& b) { return Lanes{b.Max.x, b.Max.y, -b.Min.x, -b.Min.y}; }
    static bool Meets(Lanes key, Lanes probe) {
#if defined(__SSE__)
        return __builtin_ia32_movmskps(reinterpret_cast<Lanes>(key <= probe)) == 0xF;
#else
        using Halves = unsigned long long __attribute__((vector_size(16)));
        const Halves le = reinterpret_cast<Halves>(key <= probe); // all ones in a lane that holds
        return (le[0] & le[1]) == ~0ull;
#endif
    }
};

} // namespace engine
