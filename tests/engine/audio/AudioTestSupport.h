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

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"

namespace audiotest {

// A fresh folder per test, removed at the end.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("audio-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (_path / name).string(); }
    std::string Write(const std::string& name, std::string_view text) const {
        std::ofstream(File(name), std::ios::binary) << text;
        return File(name);
    }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(File(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return File(name);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A silent clip of exactly `frames` samples at 1 kHz (1 ms per frame).
inline std::shared_ptr<engine::AudioClip> SilentClip(int64_t milliseconds, const char* name = "silent") {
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
        _app.reset();
        engine::AudioSystem::Uninstall();
    }
    void Frames(int n) { _app->RunFrames(n); }
    engine::AudioBackend& Backend() { return _system->Backend(); }

    TempDir _dir;
    std::unique_ptr<engine::Application> _app;
    engine::AudioSystem* _system = nullptr;
};

} // namespace audiotest
