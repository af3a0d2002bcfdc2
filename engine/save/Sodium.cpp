#include "engine/save/Sodium.h"

#include <sodium.h>

#include "engine/core/Log.h"

namespace engine {

bool Sodium::EnsureInit() {
    // sodium_init is itself thread-safe; the static keeps later calls free.
    static const bool ready = [] {
        if (sodium_init() < 0) {
            Log::Error("Crypto library failed to initialise");
            return false;
        }
        return true;
    }();
    return ready;
}

} // namespace engine
