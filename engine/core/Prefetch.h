#pragma once

namespace engine {

// Asks for the first `lines` cache lines at `p` (null is harmless) ahead of their use.
inline void PrefetchLines(const void* p, int lines) {
    const char* at = static_cast<const char*>(p);
    for (int k = 0; k < lines; ++k)
        __builtin_prefetch(at + 64 * k);
}

} // namespace engine
