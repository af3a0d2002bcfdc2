#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/KnownSettings.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Log.h"
#include "tools/autoplay/AutoplayRun.h"

namespace {

constexpr const char* USAGE =
    "usage: autoplay [--level N] [--bot idle|simple] [--max-seconds S] [--screenshot FILE --at S]\n"
    "                [game options: --seed N --data-dir DIR --content-dir DIR --set KEY=VALUE]";

template <class T> bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

// Plays one level of the real game headless with a bot and prints one line about the run.
// Exit code 0 when the battle ended in a win or a loss, 1 on a timeout or a failure, 2 on bad usage.
int main(int argc, char** argv) {
    autoplay::RunOptions run;
    std::vector<const char*> gameArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (arg == "--level" && hasValue)
            ok = ParseNumber(argv[++i], run.level);
        else if (arg == "--bot" && hasValue)
            run.bot = argv[++i];
        else if (arg == "--max-seconds" && hasValue)
            ok = ParseNumber(argv[++i], run.maxSeconds) && run.maxSeconds > 0;
        else if (arg == "--screenshot" && hasValue)
            run.screenshot = argv[++i];
        else if (arg == "--at" && hasValue)
            ok = ParseNumber(argv[++i], run.shotAt) && run.shotAt >= 0;
        else
            gameArgs.push_back(argv[i]);
        if (!ok) {
            std::fprintf(stderr, "autoplay: bad value for %s\n%s\n", argv[i - 1], USAGE);
            return 2;
        }
    }
    auto game = engine::AppOptions::Parse(static_cast<int>(gameArgs.size()), gameArgs.data(), app::KnownSettings());
    if (!game) {
        std::fprintf(stderr, "autoplay: %s\n%s\n", game.Error().Text().c_str(), USAGE);
        return 2;
    }
    run.game = *game;
    // The run's line is what this prints; of the game's own log only the problems show.
    engine::Log::SetConsoleEnabled(false);
    engine::Log::AddSink([](engine::LogLevel level, std::string_view message) {
        if (level >= engine::LogLevel::Warning)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    });
    const autoplay::RunResult result = autoplay::RunLevel(run);
    std::printf("%s\n", autoplay::FormatLine(result).c_str());
    return result.Ended() ? 0 : 1;
}
