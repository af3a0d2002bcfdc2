// The autoplay program run as a user runs it, over several levels at once.
// GCC 12 at -O2 with the sanitizers takes a member of std::regex's own state for uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The program beside this test's folder in the build tree.
fs::path AutoplayProgram() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "autoplay";
}

std::string RealContentDir() {
    return std::string(GAME_SOURCE_DIR) + "/content";
}

struct ProgramRun {
    int exitCode = -1;
    std::vector<std::string> lines; // of stdout
    std::string errors;             // all of stderr
};

// Runs autoplay with stdout and stderr piped, on a data folder of its own.
ProgramRun RunAutoplay(const std::string& arguments, const std::string& contentDir) {
    testsupport::TempDir data("autoplay-command");
    const fs::path errorFile = data.Path() / "stderr.txt";
    const std::string command = "'" + AutoplayProgram().string() + "' " + arguments +
                                " --seed 7 --data-dir '" + (data.Path() / "data").string() +
                                "' --content-dir '" + contentDir + "' 2>'" + errorFile.string() + "'";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::string out;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(line);
    std::ifstream errors(errorFile);
    run.errors.assign(std::istreambuf_iterator<char>(errors), {});
    return run;
}

std::string Joined(const ProgramRun& run) {
    std::string text;
    for (const std::string& line : run.lines)
        text += line + "\n";
    return text + "stderr:\n" + run.errors;
}

const std::regex
    LEVEL_LINE(R"(level (\d+): (win|loss|timeout|failed) in \d+\.\d s, \d+ kills, peak \d+ enemies )"
               R"(and \d+ projectiles, \d+x real time( \(.*\))?; frame step \d+\.\d{3} ms mean, )"
               R"(\d+\.\d{3} ms peak)");
const std::regex
    SUMMARY_LINE(R"(summary: (\d+) levels, (\d+) wins, (\d+) losses, (\d+) timeouts, (\d+) )"
                 R"(failures; \d+\.\d s of battle in \d+\.\d\d s of wall time \(\d+\.\d\d s in battle )"
                 R"(loops\), \d+x real time)");

// Chapter 1 cut short: a line per level in order, then the summary, which adds them up; piped, no
// progress bar is drawn.
TEST(AutoplayCommandTest, AChapterPrintsALineALevelAndTheSummary) {
    ASSERT_TRUE(fs::exists(AutoplayProgram())) << AutoplayProgram();
    const ProgramRun run = RunAutoplay("--chapter 1 --bot simple --max-seconds 2", RealContentDir());
    ASSERT_EQ(run.lines.size(), 7u) << Joined(run);
    int timeouts = 0;
    for (int i = 0; i < 6; ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(run.lines[i], match, LEVEL_LINE)) << run.lines[i];
        EXPECT_EQ(match[1].str(), std::to_string(1001 + i));
        EXPECT_NE(match[2].str(), "failed") << run.lines[i];
        timeouts += match[2].str() == "timeout" ? 1 : 0;
    }
    std::smatch summary;
    ASSERT_TRUE(std::regex_match(run.lines[6], summary, SUMMARY_LINE)) << run.lines[6];
    EXPECT_EQ(summary[1].str(), "6");
    EXPECT_EQ(std::stoi(summary[2].str()) + std::stoi(summary[3].str()) + std::stoi(summary[4].str()), 6);
    EXPECT_EQ(std::stoi(summary[4].str()), timeouts);
    EXPECT_EQ(summary[5].str(), "0");
    EXPECT_EQ(run.exitCode, timeouts > 0 ? 1 : 0) << Joined(run);
    EXPECT_EQ(run.errors.find('\r'), std::string::npos) << "a progress bar went down a pipe";
}

// Only what the wall clock measures varies from run to run; the rest follows from the seed.
std::string WithoutTimings(const std::string& line) {
    static const std::regex TIMINGS(R"(, \d+x real time.*|; \d+\.\d s of battle in .*)");
    return std::regex_replace(line, TIMINGS, "");
}

TEST(AutoplayCommandTest, OneSeedPlaysTheChapterTheSameTwice) {
    const ProgramRun first = RunAutoplay("--chapter 1 --bot simple --max-seconds 6", RealContentDir());
    const ProgramRun second = RunAutoplay("--chapter 1 --bot simple --max-seconds 6", RealContentDir());
    ASSERT_EQ(first.lines.size(), 7u) << Joined(first);
    ASSERT_EQ(second.lines.size(), first.lines.size()) << Joined(second);
    for (size_t i = 0; i < first.lines.size(); ++i)
        EXPECT_EQ(WithoutTimings(first.lines[i]), WithoutTimings(second.lines[i]));
    EXPECT_NE(WithoutTimings(first.lines[6]), first.lines[6]) << "the summary's timings were not found";
}

// A chapter whose last level has no file yet: that level's line says so, it counts as a failure
// and the run fails; the others still play.
TEST(AutoplayCommandTest, ALevelWithoutItsFileIsAFailureOnItsLine) {
    testsupport::TempDir content("autoplay-content");
    for (const fs::directory_entry& entry : fs::directory_iterator(RealContentDir()))
        if (entry.path().filename() != "LevelData")
            fs::create_symlink(entry.path(), content.Path() / entry.path().filename());
    fs::create_directories(content.Path() / "LevelData");
    for (int level = 1001; level <= 1005; ++level) {
        const std::string name = std::to_string(level) + ".json";
        fs::create_symlink(fs::path(RealContentDir()) / "LevelData" / name,
                           content.Path() / "LevelData" / name);
    }
    const ProgramRun run = RunAutoplay("--chapter 1 --bot idle --max-seconds 1", content.Path().string());
    ASSERT_EQ(run.lines.size(), 7u) << Joined(run);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(run.lines[i].find("failed"), std::string::npos) << run.lines[i];
    EXPECT_TRUE(std::regex_match(run.lines[5], LEVEL_LINE)) << run.lines[5];
    EXPECT_EQ(run.lines[5].rfind("level 1006: failed in 0.0 s", 0), 0u) << run.lines[5];
    EXPECT_NE(run.lines[5].find("(no level file LevelData/1006.json)"), std::string::npos) << run.lines[5];
    std::smatch summary;
    ASSERT_TRUE(std::regex_match(run.lines[6], summary, SUMMARY_LINE)) << run.lines[6];
    EXPECT_EQ(summary[5].str(), "1");
    EXPECT_EQ(run.exitCode, 1);
}

TEST(AutoplayCommandTest, AChapterOutsideTheTenIsBadUsage) {
    for (const char* arguments : {"--chapter 0", "--chapter 11", "--chapter x"}) {
        const ProgramRun run = RunAutoplay(arguments, RealContentDir());
        EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << Joined(run);
        EXPECT_TRUE(run.lines.empty()) << arguments;
        EXPECT_NE(run.errors.find("bad value for --chapter"), std::string::npos) << run.errors;
    }
}

} // namespace
