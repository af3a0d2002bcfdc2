/*
 * Checks a content-relative path and either hands it to Paths::InContent or logs it and returns an
 * empty string, which callers must test for.
 */
#include "engine/render/ContentPath.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

std::string ContentPath::Resolve(const std::string& relative) {
    bool bad = relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos ||
               relative.find(':') != std::string::npos;
    // Compares whole segments between slashes: "a/../b" is refused, while "a..b/c" passes.
    for (size_t start = 0; !bad && start <= relative.size();) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        if (relative.compare(start, end - start, "..") == 0)
            bad = true;
        start = end + 1;
    }
    if (bad) {
        Log::Error("refused content path \"" + relative + "\"");
        return {};
    }
    return Paths::InContent(relative);
}

} // namespace engine
