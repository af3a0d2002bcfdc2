/*
 * Shared support for tests that run a real, headless application. AppTest starts one on its own
 * data folder before a test and drops it afterwards, and the test moves time on by calling Step.
 * Probe components report their lifecycle hooks to a Journal, which stamps each entry with the
 * current frame, so a test can check both order and timing. LogLines separately gathers the log
 * text written during its lifetime.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace coretest {

// Log lines written while alive.
class LogLines {
public:
    LogLines() {
        _sink = engine::Log::AddSink(
            [this](engine::LogLevel level, std::string_view text) { _lines.emplace_back(level, text); });
    }
    ~LogLines() { engine::Log::RemoveSink(_sink); }
    // The sink holds a raw this, so a copy would remove the same sink a second time and gather no
    // lines of its own.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // True when one error line holds every piece.
    bool HasError(std::initializer_list<std::string_view> pieces) const {
        for (const auto& [level, text] : _lines) {
            if (level != engine::LogLevel::Error)
                continue;
            // Pieces may come in any order, but they must share one line: pieces spread over two
            // errors do not match. An empty list matches the first error line.
            bool all = true;
            for (auto p : pieces)
                all = all && text.find(p) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }
    size_t Errors() const {
        size_t n = 0;
        for (const auto& line : _lines)
            n += line.first == engine::LogLevel::Error;
        return n;
    }
    std::string Dump() const {
        std::string all;
        for (const auto& line : _lines)
            all += line.second + "\n";
        return all;
    }

private:
    int _sink = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("core-test") {}
    std::string Path() const { return testsupport::TempDir::Path().string(); }
};

inline std::string ContentDir() {
    return std::string(GAME_SOURCE_DIR) + "/content";
}

// A headless application on a temp data folder; frames are driven with Step().
class AppTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so tests may use _app without checking
    // it.
    void SetUp() override {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = _dir.Path();
        o.contentDir = ContentDir();
        _app = std::make_unique<engine::Application>(o);
        ASSERT_TRUE(_app->Init());
    }
    void TearDown() override { _app.reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            _app->Step();
    }
    engine::World& World() { return _app->GetWorld(); }

    // Declared before _app so that the folder outlives the application even without the reset in
    // TearDown.
    TempDir _dir;
    std::unique_ptr<engine::Application> _app;
};

} // namespace coretest

#include <algorithm>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace coretest {

// Ordered record of what happened, as "tag.Hook@frame".
class Journal {
public:
    void Add(const std::string& what) {
        _lines.push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
    }
    const std::vector<std::string>& Lines() const { return _lines; }
    // Matches by prefix because each line ends in its frame: "a.Update" counts "a.Update@1" and
    // "a.Update@2", but not "a.LateUpdate@1". Has needs the whole line, frame included.
    size_t Count(std::string_view prefix) const {
        return std::count_if(_lines.begin(), _lines.end(),
                             [&](const std::string& l) { return l.starts_with(prefix); });
    }
    bool Has(std::string_view line) const {
        return std::find(_lines.begin(), _lines.end(), line) != _lines.end();
    }
    // Position of the first line with the prefix; -1 when absent.
    int IndexOf(std::string_view prefix) const {
        for (size_t i = 0; i < _lines.size(); ++i)
            if (_lines[i].starts_with(prefix))
                return static_cast<int>(i);
        return -1;
    }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
};

// Records every hook; tests inject behaviour through the callbacks.
class Probe : public engine::Component {
public:
    using Action = std::function<void(Probe&)>;
    Probe(std::string tag, Journal& journal) : _tag(std::move(tag)), _journal(journal) {}

    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    bool recordUpdates = true;

    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void Update() override { Hook("Update", onUpdate, recordUpdates); }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate, recordUpdates); }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { _journal.Add(_tag + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { _journal.Add(_tag + ".Quit"); }

private:
    // The line is recorded before the action runs, so a hook that destroys its own probe is still
    // in the journal. With record false the action runs all the same. Nothing may read a member
    // after the action returns, since this may be gone by then.
    void Hook(const char* name, const Action& action, bool record = true) {
        if (record)
            _journal.Add(_tag + "." + name);
        // A copy, as the action may destroy this probe.
        if (Action run = action)
            run(*this);
    }
    std::string _tag;
    // Held by reference, so the journal must outlive each probe that writes to it.
    Journal& _journal;
};

} // namespace coretest
