#include "engine/core/AppOptions.h"

#include <charconv>
#include <string_view>

namespace engine {

const char* AppOptions::Usage() {
    return "usage: game [--headless] [--frames N] [--seed N] [--data-dir DIR] [--content-dir DIR] "
           "[--set KEY=VALUE] [--screenshot FILE]";
}

template <class T>
static bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = "option " + std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParseNumber(v, out.frames) || out.frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!ParseNumber(v, out.seed)) {
                error = "--seed needs a whole number, not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (arg == "--data-dir" || arg == "--content-dir" || arg == "--screenshot") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "option " + std::string(arg) + " needs a value";
                return false;
            }
            (arg == "--data-dir" ? out.dataDir : arg == "--content-dir" ? out.contentDir : out.screenshot) = v;
        } else if (arg == "--set") {
            if (!value(v)) return false;
            size_t eq = v.find('=');
            if (eq == std::string_view::npos || eq == 0) {
                error = "--set needs KEY=VALUE, not \"" + std::string(v) + "\"";
                return false;
            }
            out.settings.emplace_back(std::string(v.substr(0, eq)), std::string(v.substr(eq + 1)));
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    return true;
}

} // namespace engine
