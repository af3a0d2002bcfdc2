#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Problem.h"
#include "engine/core/SettingKey.h"

namespace engine {

// What the command line asks of the application.
struct AppOptions {
    bool headless = false;
    long long frames = -1; // run this many frames, then close; -1 runs until closed
    uint64_t seed = 1;
    std::string dataDir;
    std::string contentDir;
    std::string screenshot;
    std::vector<std::pair<std::string, std::string>> settings;

    // A one-line problem on an unknown or malformed option, and on a --set of a key not in `known`
    // or of a value not of the key's type.
    static Result<AppOptions> Parse(int argc, const char* const* argv, std::span<const SettingKey> known);
    static const char* Usage();
};

} // namespace engine
