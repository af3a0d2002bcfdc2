/*
 * Drives the application without a window and checks its outer workings: command-line parsing, the
 * order of steps within a frame, the clock, work posted to the main thread, the frame limit and
 * the settings. Frame tests step an application supplied by their fixture, while others build one
 * from options and temporary directories, where Init must succeed before Run. Events go into a
 * journal whose lines end in the frame number, so one comparison proves both order and timing.
 * Settings and time are reached through static calls, so their state is shared rather than owned
 * by a test.
 */
#include <cstdio>
#include <iterator>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "support/LogCapture.h"
#include "tests/engine/core/CoreTestSupport.h"

using namespace engine;
using coretest::Journal;
using coretest::Probe;

namespace {

// Command lines: good ones fill the options, bad ones fail with a one-line message.
struct ArgsCase {
    // Becomes part of the test's name, which gtest requires to be unique and made of letters,
    // digits and underscores.
    const char* name;
    // What follows the program name; the test puts that in front itself.
    std::vector<const char*> args;
    bool ok;
    // Text the error must contain; left empty and not looked at when the line is good.
    const char* errorPiece;
};

// The settings these command lines may set.
constexpr SettingKey KNOWN[] = {{"a.b", EnumSettingType::Int},      {"name", EnumSettingType::Text},
                                {"key", EnumSettingType::Text},      {"flag", EnumSettingType::Bool},
                                {"layers", EnumSettingType::Object}, {"pairs", EnumSettingType::Array}};

class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLine, ParsesOrExplains) {
    std::vector<const char*> argv{"game"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    auto o = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), KNOWN);
    // The error text is read only after a failure, since a successful result has none.
    EXPECT_EQ(o.Ok(), GetParam().ok) << (o ? "" : o.Error().Text());
    // Needs both conditions: the check above does not stop the test, so a line that wrongly parsed
    // would get here without an error to read.
    if (!GetParam().ok && !o) {
        const std::string error = o.Error().Text();
        EXPECT_NE(error.find(GetParam().errorPiece), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// The set cases show how the setting's type judges a value. "name" takes 12 as text, while "a.b"
// accepts -2147483648, the lowest int, but refuses 2147483648, one past the highest, and 2.5 too.
// An empty value is allowed and an empty key is not. Option values must be separate arguments, so
// "--frames=10" is refused whole.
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
                      ArgsCase{"GluedValue", {"--frames=10"}, false, "--frames=10"},
                      ArgsCase{"SetEveryType",
                               {"--set", "a.b=-2147483648", "--set", "name=12", "--set", "flag=false", "--set",
                                "layers={\"Wall\": 3}", "--set", "pairs=[]"},
                               true,
                               ""},
                      ArgsCase{"SetUnknownKey", {"--set", "a.c=3"}, false, "unknown setting \"a.c\""},
                      ArgsCase{"SetIntOutOfRange", {"--set", "a.b=1e300"}, false, "\"a.b\" must be a whole"},
                      ArgsCase{"SetIntPastInt", {"--set", "a.b=2147483648"}, false, "\"a.b\" must be a whole"},
                      ArgsCase{"SetIntFraction", {"--set", "a.b=2.5"}, false, "\"a.b\" must be a whole"},
                      ArgsCase{"SetIntText", {"--set", "a.b=wide"}, false, "\"a.b\" must be a whole"},
                      ArgsCase{"SetBoolText", {"--set", "flag=yes"}, false, "\"flag\" must be true or false"},
                      ArgsCase{"SetObjectNumber", {"--set", "layers=3"}, false, "\"layers\" must be a JSON object"},
                      ArgsCase{"SetTextArray", {"--set", "name=[1]"}, false, "\"name\" must be a single value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineValues, LandInTheOptions) {
    const char* argv[] = {"game",  "--headless", "--frames",     "120",     "--seed",
                          "42",    "--data-dir", "/tmp/d",       "--set",   "a.b=3",
                          "--set", "name=x=y",   "--screenshot", "shot.png"};
    auto parsed = AppOptions::Parse(static_cast<int>(std::size(argv)), argv, KNOWN);
    // Fatal, as the options are dereferenced on the next line.
    ASSERT_TRUE(parsed) << parsed.Error().Text();
    const AppOptions& o = *parsed;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenshot, "shot.png");
    ASSERT_EQ(o.settings.size(), 2u);
    // Settings keep the order of the command line, and a pair is split at its first equals sign,
    // so the second one stays in the value.
    EXPECT_EQ(o.settings[1], (std::pair<std::string, std::string>{"name", "x=y"}));
}

class Frames : public coretest::AppTest {
protected:
    Journal _journal;
};

TEST_F(Frames, OneFrameRunsInTheDocumentedOrder) {
    // Each handler copies its name through an init-capture, because a C++17 lambda cannot capture
    // a structured binding directly.
    for (auto [phase, name] :
         {std::pair{FramePhase::Input, "input"}, std::pair{FramePhase::Tweens, "tweens"},
          std::pair{FramePhase::PhysicsEvents, "physics"}, std::pair{FramePhase::Render, "render"},
          std::pair{FramePhase::EndOfFrame, "end"}})
        _app->AddPhaseHandler(phase, [this, n = name] { _journal.Add(n); });
    World().RegisterScene("Next", [this](Scene&) { _journal.Add("load"); });
    auto* hostObject = SceneObject::Create("Host");
    // The scene load in the measured frame must not take the host with it, or its routine would
    // end before writing anything. The object B is kept for the same reason.
    SceneObject::DontDestroyOnLoad(hostObject);
    auto* host = hostObject->AddComponent<RoutineHost>();
    Step(); // the host starts on this frame
    // The journal comes in as a parameter rather than a capture. A coroutine's parameters are
    // stored in its own frame, while captures stay in the lambda object, which may be gone by the
    // time the coroutine resumes.
    auto routine = [](Journal& j) -> Routine {
        co_await NextFrame{};
        j.Add("routine");
        co_await EndOfFrame{};
        j.Add("routine-end");
    };
    host->StartRoutine(routine(_journal));
    MainThreadQueue::Post([this] { _journal.Add("queued"); });
    // Only asks for the scene; the journal shows it being loaded early in the next frame, after
    // the posted work and before input.
    World().LoadSceneAsync("Next");
    auto* b = SceneObject::Create("B");
    SceneObject::DontDestroyOnLoad(b);
    b->AddComponent<Probe>("b", _journal)->onUpdate = [](Probe& self) { SceneObject::Destroy(&self); };
    // Drops what frame 1 and the setup wrote, such as the Awake and OnEnable of "b", leaving frame
    // 2 alone to compare.
    _journal.Clear();
    Step();
    // The probe asks for its own destruction in Update, yet its LateUpdate still runs: Destroy
    // waits until after the physics events, and the component is gone before rendering. The
    // routine resumes twice in this frame, once after the updates and once after rendering, just
    // ahead of the end-of-frame handlers.
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{
                                    "queued@2", "load@2", "input@2", "b.Start@2", "b.Update@2", "routine@2",
                                    "tweens@2", "b.LateUpdate@2", "physics@2", "b.OnDisable@2",
                                    "b.OnDestroy@2", "render@2", "routine-end@2", "end@2"}));
}

TEST_F(Frames, HandlersAddedOrRemovedWhileRunningTakeEffectAfterThePass) {
    testsupport::ExpectErrors log({"exception in frame phase"});
    int selfId = 0, victimId = 0, selfRuns = 0, victimRuns = 0, addedRuns = 0;
    std::vector<int> added;
    // The handler captures selfId and victimId by reference, because both are assigned only after
    // it has been created and are read when it runs.
    selfId = _app->AddPhaseHandler(FramePhase::Render, [&] {
        ++selfRuns;
        _app->RemoveHandler(selfId);
        _app->RemoveHandler(victimId);
        // Enough to make the list grow while it is being walked.
        for (int i = 0; i < 64; ++i)
            added.push_back(_app->AddPhaseHandler(FramePhase::Render, [&] { ++addedRuns; }));
        // Not a std::exception, so this also covers handlers that throw something without a
        // message. The removals and additions made before the throw still count.
        throw 42;
    });
    victimId = _app->AddPhaseHandler(FramePhase::Render, [&] { ++victimRuns; });
    Step();
    EXPECT_EQ(selfRuns, 1);
    // The victim was registered after the remover and is taken out before its turn, so it is
    // skipped in the very pass that removes it.
    EXPECT_EQ(victimRuns, 0);
    // Additions wait for the next pass, otherwise a handler that adds handlers could keep one pass
    // going.
    EXPECT_EQ(addedRuns, 0);
    EXPECT_TRUE(log.HasError({"frame phase"}));
    Step();
    EXPECT_EQ(selfRuns, 1);
    // One run for each of the 64 added handlers, with the remover itself gone.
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
    // Scaling touches game time only. Sixty more frames at half speed add 0.5 s to the scaled
    // clock, making 1.5, and a full second to the real one, making 2.0.
    Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 120);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.5, 1e-9);
    EXPECT_NEAR(Time::RealTimeSinceStart(), 2.0, 1e-9);
    // A negative scale is held at 0, so time can stop but not run backwards.
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(Frames, MainThreadQueueRunsPostedWorkAtTheNextFrame) {
    testsupport::ExpectErrors log({"bad work"});
    MainThreadQueue::Post([this] { _journal.Add("work"); });
    MainThreadQueue::Post([] { throw std::runtime_error("bad work"); });
    MainThreadQueue::Post([this] { _journal.Add("more"); });
    // Posting runs nothing on the spot, even from the main thread.
    EXPECT_TRUE(_journal.Lines().empty());
    Step();
    // Work runs in the order posted, and the one that throws between the two is logged without
    // holding up the next.
    EXPECT_EQ(_journal.Lines(), (std::vector<std::string>{"work@1", "more@1"}));
    EXPECT_TRUE(log.HasError({"bad work"}));
}

class FrameLimit : public ::testing::TestWithParam<long long> {};

// Builds its own application instead of using the fixture, because the frame limit comes from the
// options and Run, not a manual step, has to honour it.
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
    // Updates go unrecorded, so the journal holds no line for each of up to 120 frames.
    SceneObject::Create("A")->AddComponent<Probe>("a", journal)->recordUpdates = false;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Time::FrameCount(), GetParam());
    // Reaching the limit takes the normal way out: one Pause, then Quit, and an exit code of 0.
    EXPECT_EQ(journal.Count("a.Pause"), 1u);
    EXPECT_LT(journal.IndexOf("a.Pause"), journal.IndexOf("a.Quit"));
}

// Zero is a true limit and not a sign for "no limit": Run returns without a frame, but Pause and
// Quit are still sent.
INSTANTIATE_TEST_SUITE_P(Counts, FrameLimit, ::testing::Values(0LL, 1LL, 5LL, 120LL));

TEST(Settings, CommandLineWinsOverTheFileAndAMalformedFileFailsInit) {
    coretest::TempDir content, data;
    {
        std::FILE* f = std::fopen((content.Path() + "/settings.json").c_str(), "w");
        std::fputs(R"({"volume": 0.5, "name": "file", "count": 3})", f);
        // Closing the file writes out the buffered text, which must be on disk before Init reads
        // it.
        std::fclose(f);
    }
    AppOptions o;
    o.headless = true;
    o.dataDir = data.Path();
    o.contentDir = content.Path();
    // Values arrive as text, yet "7" and "true" can be read back as an int and a bool. "name" and
    // "count" also stand in the file and must win over it, while "volume" comes from the file
    // alone.
    o.settings = {{"name", "cli"}, {"count", "7"}, {"flag", "true"}};
    {
        // The inner scope ends this application before the second one is created.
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
        // Cut off after the colon, so the file exists and opens but cannot be parsed.
        std::fputs(R"({"volume": )", f);
        std::fclose(f);
    }
    testsupport::ExpectErrors log({"settings.json"});
    Application app(o);
    EXPECT_FALSE(app.Init());
    EXPECT_TRUE(log.HasError({"settings.json", "not valid JSON"}));
}

} // namespace

namespace {

// A number the settings cannot hold as an int reads as the fallback, never as a wrapped value.
TEST(Settings, IntOutsideTheIntRangeReadsAsTheFallback) {
    // 4294967296 is 2^32 and would wrap to 0 if simply narrowed. Both ends of the int range are
    // still accepted, and 600.7 loses its fraction. Text is not converted, so "600" gives the
    // fallback. The lowest int is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const struct {
        nlohmann::json value;
        int expected;
    } cases[] = {{1e300, 540},
                 {-1e10, 540},
                 {std::numeric_limits<double>::quiet_NaN(), 540},
                 {4294967296LL, 540},
                 {2147483647.0, 2147483647},
                 {-2147483648LL, -2147483647 - 1},
                 {600.7, 600},
                 {"600", 540}};
    for (const auto& c : cases) {
        Settings::Set("window.width", c.value);
        EXPECT_EQ(Settings::GetInt("window.width", 540), c.expected) << c.value.dump();
    }
    // Settings outlive the test, so the width is removed before another test can read it.
    Settings::Clear();
}

TEST(Settings, AFileNestedDeeperThanTheCapFailsInitNamingIt) {
    coretest::TempDir content, data;
    {
        std::FILE* f = std::fopen((content.Path() + "/settings.json").c_str(), "w");
        // The opening text takes bytes 0 to 5 and its brace is level 1. The 127 brackets at bytes
        // 6 to 132 reach level 128, so the bracket at byte 133 is the first one too deep, which is
        // the position the error must give.
        std::fputs(("{\"a\": " + std::string(5000, '[') + std::string(5000, ']') + "}").c_str(), f);
        std::fclose(f);
    }
    AppOptions o;
    o.headless = true;
    o.dataDir = data.Path();
    o.contentDir = content.Path();
    testsupport::ExpectErrors expect({"settings.json"});
    Application app(o);
    EXPECT_FALSE(app.Init());
    EXPECT_TRUE(expect.HasError({"settings.json: nested deeper than 128 at byte 133"}));
}

} // namespace
