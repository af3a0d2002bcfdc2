/*
 * Turns the command line into an AppOptions in one pass from left to right, ending at the first
 * problem. Options with a value consume the argument after them. Numbers go through ParseNumber
 * and settings through CheckSettingOverride; the results are only collected here, not applied.
 */
#include "engine/core/AppOptions.h"

#include <charconv>
#include <string_view>

namespace engine {

const char* AppOptions::Usage() {
    return "usage: game [--headless] [--frames N] [--seed N] [--data-dir DIR] [--content-dir DIR] "
           "[--set KEY=VALUE] [--screenshot FILE]";
}

// from_chars stops at the first character it cannot use, so the end check is what rejects "12x".
// Empty text and numbers too large for T fail through ec.
template <class T>
static bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

Result<AppOptions> AppOptions::Parse(int argc, const char* const* argv, std::span<const SettingKey> known) {
    AppOptions out;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like: "--frames --headless" reads "--headless"
        // as the frame count and fails as a number.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc)
                return false;
            v = argv[++i];
            return true;
        };
        auto needsValue = [&] { return Problem("option " + std::string(arg) + " needs a value"); };
        std::string_view v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames") {
            if (!value(v))
                return needsValue();
            if (!ParseNumber(v, out.frames) || out.frames < 0)
                return Problem("--frames needs a whole number of frames, not \"" + std::string(v) + "\"");
        } else if (arg == "--seed") {
            if (!value(v))
                return needsValue();
            if (!ParseNumber(v, out.seed))
                return Problem("--seed needs a whole number, not \"" + std::string(v) + "\"");
        } else if (arg == "--data-dir" || arg == "--content-dir" || arg == "--screenshot") {
            if (!value(v))
                return needsValue();
            if (v.empty())
                return Problem("option " + std::string(arg) + " needs a value");
            (arg == "--data-dir" ? out.dataDir : arg == "--content-dir" ? out.contentDir : out.screenshot) = v;
        } else if (arg == "--set") {
            if (!value(v))
                return needsValue();
            size_t eq = v.find('=');
            // Only the first '=' splits, so "a=b=c" gives key "a" and text "b=c". An empty key is
            // refused here, while the text of "a=" goes to the check as empty.
            if (eq == std::string_view::npos || eq == 0)
                return Problem("--set needs KEY=VALUE, not \"" + std::string(v) + "\"");
            std::string key(v.substr(0, eq)), text(v.substr(eq + 1));
            if (Status checked = CheckSettingOverride(key, text, known); !checked)
                return Problem("--set: " + checked.Error().message);
            // A repeated key is kept twice, in command-line order.
            out.settings.emplace_back(std::move(key), std::move(text));
        } else {
            return Problem("unknown option \"" + std::string(arg) + "\"");
        }
    }
    return out;
}

} // namespace engine
