#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tools/autoplay/AutoplayRun.h"

namespace autoplay {

constexpr int CHAPTERS = 10;
constexpr int LEVELS_PER_CHAPTER = 6;

// The chapter's levels in play order (chapter 1: 1001..1006).
std::vector<int> ChapterLevels(int chapter);
// Every chapter's, in order.
std::vector<int> AllLevels();

// What a run of several levels came to.
struct RunSummary {
    int levels = 0;
    int wins = 0;
    int losses = 0;
    int timeouts = 0;
    int failures = 0;
    double battleSeconds = 0;
    double simulationSeconds = 0; // wall time of the battle loops
    double wallSeconds = 0;       // of the whole run, boots and loads included

    void Add(const RunResult& result);
    // Every level ended in a win or a loss.
    bool AllEnded() const { return levels == wins + losses; }
};

// The level's file under the content folder the game would read (the default one when none is
// named).
std::string LevelFilePath(const engine::AppOptions& game, int level);

// Plays the levels one after another, each from a fresh boot with the same options (seed, data
// and content folders), so that a level plays as its own single run does. A level without a file
// is a failure without a boot. onLevel hears each result as it comes; onFrame (of the options) is
// called with the index of the level playing.
RunSummary RunLevels(const RunOptions& options, const std::vector<int>& levels,
                     const std::function<void(std::size_t index, const RunResult&)>& onLevel,
                     const std::function<void(std::size_t index)>& onFrame = {});

// The single run's line and the cost of its frame steps.
std::string FormatLevelLine(const RunResult& result);
std::string FormatSummary(const RunSummary& summary);

} // namespace autoplay
