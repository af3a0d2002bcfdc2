#pragma once

namespace engine {

// The crypto library must be initialised once before any call; every user goes through here.
class Sodium {
public:
    // True when the library is ready; safe to call from any thread, any number of times.
    static bool EnsureInit();
};

} // namespace engine
