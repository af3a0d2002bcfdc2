/*
 * Shared base for the audio tests: it starts a headless application in a temporary folder,
 * installs the audio system on it and steps frames on request. Silent clips of a chosen length
 * give tests an exact timeline to count against.
 */
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"

namespace audiotest {

class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("audio-test") {}
};

// A silent clip of exactly `frames` samples at 1 kHz (1 ms per frame).
inline std::shared_ptr<engine::AudioClip> SilentClip(int64_t milliseconds, const char* name = "silent") {
    // One sample per millisecond, so 260 gives 260 zero samples and a length of 0.26 s. The count
    // must not be negative, as it is cast to an unsigned size.
    return engine::AudioClip::FromPcm(name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(milliseconds)));
}

// A headless application with the audio system installed, stepped at 1/60 s.
class AudioApp : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = _dir.File("data");
        o.contentDir = _dir.File("content");
        _app = std::make_unique<engine::Application>(o);
        ASSERT_TRUE(_app->Init());
        _system = engine::AudioSystem::Install(*_app);
        ASSERT_NE(_system, nullptr);
    }
    void TearDown() override {
        // The application goes first, while the audio system is still installed.
        _app.reset();
        engine::AudioSystem::Uninstall();
    }
    void Frames(int n) { _app->RunFrames(n); }
    engine::AudioBackend& Backend() { return _system->Backend(); }

    // Declared before the application: members are destroyed in reverse order, so the folder
    // outlives it.
    TempDir _dir;
    std::unique_ptr<engine::Application> _app;
    engine::AudioSystem* _system = nullptr;
};

} // namespace audiotest
