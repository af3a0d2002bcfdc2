#include <cstdio>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::Journal;
using coretest::Probe;

namespace {

// Command lines: good ones fill the options, bad ones fail with a one-line message.
struct ArgsCase {
    const char* name;
    std::vector<const char*> args;
    bool ok;
    const char* errorPiece;
};

class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLine, ParsesOrExplains) {
    std::vector<const char*> argv{"game"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    AppOptions o;
    std::string error;
    bool ok = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), o, error);
    EXPECT_EQ(ok, GetParam().ok) << error;
    if (!GetParam().ok) {
        EXPECT_NE(error.find(GetParam().errorPiece), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(ArgsCase{"Nothing", {}, true, ""},
                      ArgsCase{"Everything",
                               {"--headless", "--frames", "120", "--seed", "42", "--data-dir", "/tmp/d",
                                "--content-dir", "/tmp/c", "--set", "a.b=3", "--set", "name=x=y",
                                "--screenshot", "shot.png"},
                               true,
                               ""},
                      ArgsCase{"ZeroFrames", {"--frames", "0"}, true, ""},
                      ArgsCase{"SetEmptyValue", {"--set", "key="}, true, ""},
                      ArgsCase{"Unknown", {"--fast"}, false, "--fast"},
                      ArgsCase{"Positional", {"level1"}, false, "level1"},
                      ArgsCase{"FramesMissing", {"--frames"}, false, "--frames"},
                      ArgsCase{"FramesNegative", {"--frames", "-5"}, false, "-5"},
                      ArgsCase{"FramesNotANumber", {"--frames", "ten"}, false, "ten"},
                      ArgsCase{"FramesTrailing", {"--frames", "10x"}, false, "10x"},
                      ArgsCase{"FramesTooBig", {"--frames", "99999999999999999999999"}, false, "--frames"},
                      ArgsCase{"SeedNegative", {"--seed", "-1"}, false, "--seed"},
                      ArgsCase{"SeedMissing", {"--headless", "--seed"}, false, "--seed"},
                      ArgsCase{"DataDirEmpty", {"--data-dir", ""}, false, "--data-dir"},
                      ArgsCase{"SetWithoutEquals", {"--set", "volume"}, false, "volume"},
                      ArgsCase{"SetWithoutKey", {"--set", "=3"}, false, "=3"},
                      ArgsCase{"GluedValue", {"--frames=10"}, false, "--frames=10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineValues, LandInTheOptions) {
    const char* argv[] = {"game",  "--headless", "--frames",     "120",     "--seed",
                          "42",    "--data-dir", "/tmp/d",       "--set",   "a.b=3",
                          "--set", "name=x=y",   "--screenshot", "shot.png"};
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse(static_cast<int>(std::size(argv)), argv, o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenshot, "shot.png");
    ASSERT_EQ(o.settings.size(), 2u);
    EXPECT_EQ(o.settings[1], (std::pair<std::string, std::string>{"name", "x=y"}));
}

class Frames : public coretest::AppTest {
protected:
    Journal _journal;
};

TEST_F(Frames, OneFrameRunsInTheDocumentedOrder) {
    for (auto [phase, name] :
         {std::pair{FramePhase::Input, "input"}, std::pair{FramePhase::Tweens, "tweens"},
          std::pair{FramePhase::PhysicsEvents, "physics"}, std::pair{FramePhase::Render, "render"},
          std::pair{FramePhase::EndOfFrame, "end"}})
        _app->AddPhaseHandler(phase, [this, n = name] { _journal.Add(n); });
    World().RegisterScene("Next", [this](Scene&) { _journal.Add("load"); });
    auto* hostObject = SceneObject::Create("Host");
    SceneObject::DontDestroyOnLoad(hostObject);
    auto* host = hostObject->AddComponent<RoutineHost>();
    Step(); // the host starts on this frame
    auto routine = [](Journal& j) -> Routine {
        co_await NextFrame{};
        j.Add("routine");
        co_await EndOfFrame{};
        j.Add("routine-end");
    };
    host->StartRoutine(routine(_journal));
    MainThreadQueue::Post([this] { _journal.Add("queued"); });
    World().LoadSceneAsync("Next");
    auto* b = SceneObject::Create("B");
    SceneObject::DontDestroyOnLoad(b);
    b->AddComponent<Probe>("b", _journal)->onUpdate = [](Probe& self) { SceneObject::Destroy(&self); };
    _journal.Clear();
    Step();
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{
                                    "queued@2", "load@2", "input@2", "b.Start@2", "b.Update@2", "routine@2",
                                    "tweens@2", "b.LateUpdate@2", "physics@2", "b.OnDisable@2",
                                    "b.OnDestroy@2", "render@2", "routine-end@2", "end@2"}));
}

TEST_F(Frames, HandlersAddedOrRemovedWhileRunningTakeEffectAfterThePass) {
    coretest::LogLines log;
    int selfId = 0, victimId = 0, selfRuns = 0, victimRuns = 0, addedRuns = 0;
    std::vector<int> added;
    selfId = _app->AddPhaseHandler(FramePhase::Render, [&] {
        ++selfRuns;
        _app->RemoveHandler(selfId);
        _app->RemoveHandler(victimId);
        // Enough to make the list grow while it is being walked.
        for (int i = 0; i < 64; ++i)
            added.push_back(_app->AddPhaseHandler(FramePhase::Render, [&] { ++addedRuns; }));
        throw 42;
    });
    victimId = _app->AddPhaseHandler(FramePhase::Render, [&] { ++victimRuns; });
    Step();
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(victimRuns, 0);
    EXPECT_EQ(addedRuns, 0);
    EXPECT_TRUE(log.HasError({"frame phase"}));
    Step();
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(addedRuns, 64);
    for (int id : added)
        _app->RemoveHandler(id);
    Step();
    EXPECT_EQ(addedRuns, 64);
}

TEST_F(Frames, HeadlessTimeIsExactlyOneStepPerFrame) {
    Step(60);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-9);
    EXPECT_NEAR(Time::RealTimeSinceStart(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60);
    Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 120);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.5, 1e-9);
    EXPECT_NEAR(Time::RealTimeSinceStart(), 2.0, 1e-9);
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(Frames, MainThreadQueueRunsPostedWorkAtTheNextFrame) {
    coretest::LogLines log;
    MainThreadQueue::Post([this] { _journal.Add("work"); });
    MainThreadQueue::Post([] { throw std::runtime_error("bad work"); });
    MainThreadQueue::Post([this] { _journal.Add("more"); });
    EXPECT_TRUE(_journal.Lines().empty());
    Step();
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"work@1", "more@1"}));
    EXPECT_TRUE(log.HasError({"bad work"}));
}

class FrameLimit : public ::testing::TestWithParam<long long> {};

TEST_P(FrameLimit, RunClosesAfterThatManyFramesWithPauseThenQuit) {
    coretest::TempDir dir;
    Journal journal; // outlives the application, whose end destroys the probe
    AppOptions o;
    o.headless = true;
    o.frames = GetParam();
    o.dataDir = dir.Path();
    o.contentDir = coretest::ContentDir();
    Application app(o);
    ASSERT_TRUE(app.Init());
    SceneObject::Create("A")->AddComponent<Probe>("a", journal)->recordUpdates = false;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Time::FrameCount(), GetParam());
    EXPECT_EQ(journal.Count("a.Pause"), 1u);
    EXPECT_LT(journal.IndexOf("a.Pause"), journal.IndexOf("a.Quit"));
}

INSTANTIATE_TEST_SUITE_P(Counts, FrameLimit, ::testing::Values(0LL, 1LL, 5LL, 120LL));

TEST(Settings, CommandLineWinsOverTheFileAndAMalformedFileFailsInit) {
    coretest::TempDir content, data;
    {
        std::FILE* f = std::fopen((content.Path() + "/settings.json").c_str(), "w");
        std::fputs(R"({"volume": 0.5, "name": "file", "count": 3})", f);
        std::fclose(f);
    }
    AppOptions o;
    o.headless = true;
    o.dataDir = data.Path();
    o.contentDir = content.Path();
    o.settings = {{"name", "cli"}, {"count", "7"}, {"flag", "true"}};
    {
        Application app(o);
        ASSERT_TRUE(app.Init());
        EXPECT_EQ(Settings::GetString("name"), "cli");
        EXPECT_EQ(Settings::GetInt("count"), 7);
        EXPECT_DOUBLE_EQ(Settings::GetDouble("volume"), 0.5);
        EXPECT_TRUE(Settings::GetBool("flag"));
        EXPECT_EQ(Settings::GetInt("missing", -1), -1);
    }
    {
        std::FILE* f = std::fopen((content.Path() + "/settings.json").c_str(), "w");
        std::fputs(R"({"volume": )", f);
        std::fclose(f);
    }
    coretest::LogLines log;
    Application app(o);
    EXPECT_FALSE(app.Init());
    EXPECT_TRUE(log.HasError({"settings.json"}));
}

} // namespace
