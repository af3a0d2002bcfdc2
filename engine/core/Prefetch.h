#pragma once

namespace engine {

// Asks for the first `lines` cache lines at `p` (null is harmless) ahead of their use. Call it
// in the loop that will use them: a fetch has no effect the compiler must keep, so a call to an
// out-of-line function that only fetches may be dropped whole.
inline void PrefetchLines(const void* p, int lines) {
    const char* at = static_cast<const char*>(p);
    for (int k = 0; k < lines; ++k)
        __builtin_prefetch(at + 64 * k);
}

} // namespace engine
