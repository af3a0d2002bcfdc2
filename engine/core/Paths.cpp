/*
 * Finds the content folder and the default data folder, asking SDL for the platform's paths and
 * falling back on the working directory.
 */
#include "engine/core/Paths.h"

#include <filesystem>
#include <vector>

#include <SDL.h>

namespace engine {

std::string Paths::FindContentDir() {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (char* base = SDL_GetBasePath()) {
        candidates.push_back(fs::path(base) / "content");
        candidates.push_back(fs::path(base) / ".." / "content");
        SDL_free(base);
    }
    candidates.push_back(fs::current_path() / "content");
#ifdef GAME_CONTENT_DIR
    candidates.push_back(GAME_CONTENT_DIR);
#endif
    for (auto& c : candidates) {
        // The first candidate holding settings.json wins. Passing ec makes a folder that can't be
        // examined count as no match instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(c / "settings.json", ec)) return fs::weakly_canonical(c, ec).string();
    }
    return (fs::current_path() / "content").string();
}

std::string Paths::DefaultDataDir() {
    if (char* pref = SDL_GetPrefPath("pelgrams", "game")) {
        // The string is the caller's to free, so it is copied first. SDL ends it with a separator,
        // stripped below because InData adds its own.
        std::string dir(pref);
        SDL_free(pref);
        while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
        return dir;
    }
    return (std::filesystem::current_path() / "data").string();
}

} // namespace engine
