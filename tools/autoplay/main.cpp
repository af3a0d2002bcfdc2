#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/KnownSettings.h"
#include "battle/control/GameControlModule.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Log.h"
#include "tools/autoplay/AutoplayRun.h"
#include "tools/autoplay/ChapterRun.h"
#include "tools/autoplay/ProgressBar.h"

namespace {

constexpr const char* USAGE =
    "usage: autoplay [--level N | --chapter N | --all] [--bot idle|simple] [--max-seconds S]\n"
    "                [--screenshot FILE --at S]\n"
    "                [game options: --seed N --data-dir DIR --content-dir DIR --set KEY=VALUE]";

template <class T> bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Plays the levels one after another: a line for each as it ends, then the summary. A bar on a
// terminal's stderr shows how far the run is.
int RunMany(const autoplay::RunOptions& run, const std::vector<int>& levels, autoplay::ProgressBar& bar) {
    const std::size_t total = levels.size();
    auto label = [&](std::size_t index) {
        return "level " + std::to_string(levels[index]) + " at " +
               std::to_string(static_cast<int>(GameControlModule::BattleTime())) + " s";
    };
    int64_t frame = 0;
    auto lastDraw = std::chrono::steady_clock::now();
    bar.Draw(0, total, "level " + std::to_string(levels.front()));
    const autoplay::RunSummary summary = autoplay::RunLevels(
        run, levels,
        [&](std::size_t index, const autoplay::RunResult& result) {
            bar.Clear();
            std::printf("%s\n", autoplay::FormatLevelLine(result).c_str());
            std::fflush(stdout);
            if (index + 1 < total)
                bar.Draw(index + 1, total, "level " + std::to_string(levels[index + 1]));
        },
        [&](std::size_t index) {
            // The battles run hundreds of times faster than real time: a few redraws a second of
            // the wall clock are plenty, and none when off.
            if (!bar.Enabled() || ++frame % 60 != 0)
                return;
            const auto now = std::chrono::steady_clock::now();
            if (now - lastDraw < std::chrono::milliseconds(100))
                return;
            lastDraw = now;
            bar.Draw(index, total, label(index));
        });
    bar.Clear();
    std::printf("%s\n", autoplay::FormatSummary(summary).c_str());
    return summary.AllEnded() ? 0 : 1;
}

} // namespace

// Plays one level of the real game headless with a bot and prints one line about the run; with
// --chapter or --all, each of those levels in turn and a summary line.
// Exit code 0 when every battle ended in a win or a loss, 1 on a timeout or a failure, 2 on bad usage.
int main(int argc, char** argv) {
    autoplay::RunOptions run;
    std::vector<int> levels; // several levels, when asked
    int chapter = 0;
    std::vector<const char*> gameArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (arg == "--level" && hasValue)
            ok = ParseNumber(argv[++i], run.level);
        else if (arg == "--chapter" && hasValue)
            ok = ParseNumber(argv[++i], chapter) && chapter >= 1 && chapter <= autoplay::CHAPTERS;
        else if (arg == "--all")
            levels = autoplay::AllLevels();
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
    if (chapter > 0)
        levels = autoplay::ChapterLevels(chapter);
    // Drawn only where a person watches: a piped or redirected stderr gets no bar.
    autoplay::ProgressBar bar(stderr, !levels.empty() && autoplay::ProgressBar::TerminalWants(stderr));
    // The run's line is what this prints; of the game's own log only the problems show.
    engine::Log::SetConsoleEnabled(false);
    const int sink = engine::Log::AddSink([&bar](engine::LogLevel level, std::string_view message) {
        if (level >= engine::LogLevel::Warning) {
            bar.Clear();
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
    int exitCode = 0;
    if (!levels.empty()) {
        exitCode = RunMany(run, levels, bar);
    } else {
        const autoplay::RunResult result = autoplay::RunLevel(run);
        std::printf("%s\n", autoplay::FormatLine(result).c_str());
        exitCode = result.Ended() ? 0 : 1;
    }
    engine::Log::RemoveSink(sink); // it draws on the bar, which goes with this scope
    return exitCode;
}
