/*
 * Plays a list of levels one by one through RunLevel and adds up what came of them. For each level
 * RunLevels looks for its file, plays it or records a failure, counts the result in a RunSummary
 * and only then reports it. Level numbers are the chapter times 1000 plus the place in it, which
 * RunLevel relies on when it divides the chapter back out.
 */
#include "tools/autoplay/ChapterRun.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/core/Paths.h"

namespace autoplay {

std::vector<int> ChapterLevels(int chapter) {
    std::vector<int> levels;
    for (int i = 1; i <= LEVELS_PER_CHAPTER; ++i)
        levels.push_back(chapter * 1000 + i);
    return levels;
}

std::vector<int> AllLevels() {
    std::vector<int> levels;
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter)
        for (int level : ChapterLevels(chapter))
            levels.push_back(level);
    return levels;
}

void RunSummary::Add(const RunResult& result) {
    // Each result lands in exactly one of the four counters below, so they always add up to
    // levels. The failure text is tested first because a run that failed early has no result to
    // judge.
    ++levels;
    if (!result.failure.empty())
        ++failures;
    else if (result.timedOut)
        ++timeouts;
    else if (result.result == EnumGameResult::Win)
        ++wins;
    else if (result.result == EnumGameResult::Lose)
        ++losses;
    else
        ++failures; // a battle that stopped without a result
    battleSeconds += result.battleSeconds;
    // Only the battle loop's time; boots and loads show up in the summary's own wallSeconds.
    simulationSeconds += result.wallSeconds;
}

std::string LevelFilePath(const engine::AppOptions& game, int level) {
    const std::string content = game.contentDir.empty() ? engine::Paths::FindContentDir() : game.contentDir;
    return content + "/LevelData/" + std::to_string(level) + ".json";
}

RunSummary RunLevels(const RunOptions& options, const std::vector<int>& levels,
                     const std::function<void(std::size_t index, const RunResult&)>& onLevel,
                     const std::function<void(std::size_t index)>& onFrame) {
    const auto start = std::chrono::steady_clock::now();
    RunSummary summary;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        RunResult result;
        // With an error code the file check returns false instead of throwing, so a path that
        // cannot be read counts as a missing file.
        std::error_code error;
        // Booting the game only to hear that the file is not there costs seconds a level.
        if (!std::filesystem::is_regular_file(LevelFilePath(options.game, levels[i]), error)) {
            result.level = levels[i];
            result.failure = "no level file LevelData/" + std::to_string(levels[i]) + ".json";
        } else {
            // A copy for each level, so the caller's options stay as they were. Without an onFrame
            // argument the copy keeps the callback the options came with.
            RunOptions run = options;
            run.level = levels[i];
            // Holding onFrame by reference is enough, since RunLevel returns before this function
            // does; the index is copied.
            if (onFrame)
                run.onFrame = [&onFrame, i] { onFrame(i); };
            result = RunLevel(run);
        }
        summary.Add(result);
        if (onLevel)
            onLevel(i, result);
    }
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return summary;
}

std::string FormatLevelLine(const RunResult& result) {
    char frames[96];
    std::snprintf(frames, sizeof frames, "; frame step %.3f ms mean, %.3f ms peak", result.meanFrameMs,
                  result.peakFrameMs);
    return FormatLine(result) + frames;
}

std::string FormatSummary(const RunSummary& summary) {
    // Measured against the loops alone: 300 s of battle with 10 s in loops and 15 s of wall time
    // gives 30x, not 20x.
    const double speedUp =
        summary.simulationSeconds > 0 ? summary.battleSeconds / summary.simulationSeconds : 0;
    char line[320];
    std::snprintf(
        line, sizeof line,
        "summary: %d levels, %d wins, %d losses, %d timeouts, %d failures; %.1f s of battle in %.2f s "
        "of wall time (%.2f s in battle loops), %.0fx real time",
        summary.levels, summary.wins, summary.losses, summary.timeouts, summary.failures,
        summary.battleSeconds, summary.wallSeconds, summary.simulationSeconds, speedUp);
    return line;
}

} // namespace autoplay
