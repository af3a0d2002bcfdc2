#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

    // False with a one-line message in error on an unknown or malformed option.
    static bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
    static const char* Usage();
};

} // namespace engine
