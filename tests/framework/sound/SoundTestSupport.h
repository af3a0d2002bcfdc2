/*
 * Supplies the fixture that the sound tests share. SetUp() writes small synthetic clip
 * descriptions into a temporary content folder, starts the engine on it, then builds the framework
 * services and the sound table ahead of the sound module. Tests make requests through
 * SoundModule's static calls, move time on with Frame(), and read the outcome from the lists, the
 * AudioSource or the backend's voices. TearDown() takes the services down in reverse order, then
 * the application, and last uninstalls the engine systems.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/save/SaveKeyStore.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SoundTemplate.h"
#include "framework/core/ApplicationPauseMessage.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveModule.h"
#include "framework/sound/Audio.h"
#include "framework/sound/AudioAssetLoadDefine.h"
#include "framework/sound/SoundModule.h"
#include "tests/engine/save/TempFolder.h"

namespace soundtest {

using AudioType = Audio::AudioType;

// Sound ids of the test table and what they play.
constexpr int MUSIC_A = 5001; // "Audio/MusicA", 2 s, loops
constexpr int MUSIC_B = 5002; // "Audio/MusicB", 2 s, loops
constexpr int CLICK = 5054;   // "Audio/Click", 0.1 s
constexpr int SHOT = 5100;    // "Audio/Shot", 0.25 s
constexpr int ENGINE = 5101;  // "Audio/Engine", 0.5 s, loops
constexpr int MISSING = 5900; // "Audio/Missing": no file
// SetUp() also writes Audio/Shot with this length, so tests that wait for its end follow a change
// made here.
constexpr double SHOT_SECONDS = 0.25;

// Keys, addresses and loop flags have to agree with the constants above, and the addresses with
// the clips SetUp() writes.
constexpr const char* TABLE = R"([
  {"Key": 5001, "Resource": "Audio/MusicA", "Delay": 0, "IsLoop": true},
  {"Key": 5002, "Resource": "Audio/MusicB", "Delay": 0, "IsLoop": true},
  {"Key": 5054, "Resource": "Audio/Click", "Delay": 0, "IsLoop": false},
  {"Key": 5100, "Resource": "Audio/Shot", "Delay": 0, "IsLoop": false},
  {"Key": 5101, "Resource": "Audio/Engine", "Delay": 0, "IsLoop": true},
  {"Key": 5900, "Resource": "Audio/Missing", "Delay": 0, "IsLoop": false}
])";

// A headless game frame loop with the asset store, the null audio backend, the engine bus, the
// message pool, the save archive, the routine host, a small sound table and the sound module.
// Frame() runs one engine frame and then the module's update, as the engine module centre does.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteClip("Audio/MusicA", "triangle", 2.0);
        WriteClip("Audio/MusicB", "square", 2.0);
        WriteClip("Audio/Click", "square", 0.1);
        WriteClip("Audio/Shot", "saw", SHOT_SECONDS);
        WriteClip("Audio/Engine", "sine", 0.5);
        // The one clip that also exists under Resources/, where it is found once a test sets
        // LoadType to Resource.
        WriteClip("Resources/Audio/Shot", "saw", SHOT_SECONDS);
        engine::AppOptions options;
        options.headless = true;
        options.dataDir = (_folder.Path() / "data").string();
        options.contentDir = (_folder.Path() / "content").string();
        std::filesystem::create_directories(options.dataDir);
        _app = std::make_unique<engine::Application>(options);
        // A failed ASSERT leaves SetUp() early and the test body is skipped, but TearDown() still
        // runs. Members not built by then are null pointers, on which reset() does nothing.
        ASSERT_TRUE(_app->Init());
        engine::AssetStore::Install(*_app);
        _audio = engine::AudioSystem::Install(*_app);
        engine::Settings::Set(ArchiveModule::PASSWORD_SETTING, "A1B2C3D4");
        AudioAssetLoadDefine::LoadType = EnumAssetLoadType::Addressable;

        _messages = std::make_unique<GameMessagePool>();
        _bus = std::make_unique<EngineModuleCenter>();
        _log = std::make_unique<LogModule>();
        _log->InitModule();
        // The archive is built anew for each test, so a higher key derivation cost would be paid
        // every time.
        _archive = std::make_unique<ArchiveModule>(engine::SaveKdfCost::Minimum());
        _archive->InitModule();
        engine::SceneObject::Create("CoroutineScript")->AddComponent<CoroutineScript>();
        _table = std::make_unique<SoundConfig>();
        ASSERT_EQ(_table->ParseJson(TABLE, "SoundTemplate.json").Value(), EnumConfigLoadStatus::Loaded);
        StartSound();
    }
    // The sound module goes first, while the table, bus and application it was built on still
    // exist.
    void TearDown() override {
        _sound.reset();
        _table.reset();
        _archive.reset();
        _log.reset();
        _bus.reset();
        _messages.reset();
        _app.reset();
        engine::AudioSystem::Uninstall();
        engine::AssetStore::Uninstall();
        engine::Settings::Clear();
        // This is static, so a test's choice of Resource would otherwise reach other suites in the
        // same program.
        AudioAssetLoadDefine::LoadType = EnumAssetLoadType::Addressable;
    }

    // A new module, as the next run of the game builds it.
    void StartSound() {
        // The old module is deinitialised and destroyed before the new one is made, so the two
        // never overlap. On the call from SetUp() there is none yet and the step is skipped.
        if (_sound)
            _sound->DeinitModule();
        _sound.reset();
        _sound = std::make_unique<SoundModule>();
        _sound->InitModule();
    }

    // The address becomes a path below the content folder: "Audio/Shot" is written to
    // content/Audio/Shot.json. The stream is a temporary, so the file is closed and complete when
    // the statement ends.
    void WriteClip(const std::string& address, const char* waveform, double seconds) {
        const auto file = _folder.Path() / "content" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"sampleRate": 8000, "waveform": ")" << waveform
                            << R"(", "pitch": 440, "length": )" << seconds << "}";
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            _app->Step();
            _sound->Update();
        }
    }
    // Rounds to the nearest frame at 60 frames a second: 0.25 gives 15.5, cut to 15. Adding 0.5
    // also keeps a product just below a whole number from losing a frame. Meant for spans of zero
    // or more.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

    static const AudioMap& Active(AudioType type) { return *SoundModule::ActiveAudios(type); }
    static const AudioMap& Pool() { return *SoundModule::PooledAudios(); }
    // The newest active audio of a category, once its clip has loaded (a few frames at most).
    std::shared_ptr<Audio> Loaded(AudioType type, int countBefore = 0) {
        // Returns at once, without running a frame, if the list is already longer than
        // countBefore, and gives up after six frames.
        for (int i = 0; i < 6 && Active(type).Count() <= countBefore; ++i)
            Frame();
        // EXPECT does not leave the function, so callers still assert the returned pointer.
        EXPECT_GT(Active(type).Count(), countBefore) << "the clip never loaded";
        return Active(type).GetDataByIndex(Active(type).Count() - 1);
    }

    // What the backend plays for an audio: its gain, and whether its voice runs.
    float Gain(const Audio& audio) {
        const engine::AudioSource* source = audio.AudioSource();
        // -1 stands for no player or no voice, which keeps it apart from a silent voice with gain
        // 0.
        return source && source->VoiceIndex() >= 0 ? _audio->Backend().Gain(source->VoiceIndex()) : -1.0f;
    }
    bool VoiceRuns(const Audio& audio) {
        const engine::AudioSource* source = audio.AudioSource();
        return source && source->VoiceIndex() >= 0 && _audio->Backend().IsPlaying(source->VoiceIndex());
    }
    double Position(const Audio& audio) {
        const engine::AudioSource* source = audio.AudioSource();
        return source ? source->Time() : -1.0;
    }
    // Counts players on the module's root only; one placed on another object is not included.
    size_t PlayerCount() {
        std::vector<engine::AudioSource*> players;
        SoundModule::AudioRoot()->GetComponents<engine::AudioSource>(players);
        return players.size();
    }

    static void SendPause(bool paused) {
        auto* msg = GameMessagePool::Get<ApplicationPauseMessage>();
        ASSERT_NE(msg, nullptr);
        msg->Assemble(paused);
        EngineModuleCenter::DispatchMsg(msg);
    }

    // Members are destroyed in reverse order of declaration, so the folder goes last, after
    // everything that may hold files in it.
    TempFolder _folder;
    std::unique_ptr<engine::Application> _app;
    // Not owned, and not to be used once TearDown() has uninstalled the audio system.
    engine::AudioSystem* _audio = nullptr;
    std::unique_ptr<GameMessagePool> _messages;
    std::unique_ptr<EngineModuleCenter> _bus;
    std::unique_ptr<LogModule> _log;
    std::unique_ptr<ArchiveModule> _archive;
    std::unique_ptr<SoundConfig> _table;
    std::unique_ptr<SoundModule> _sound;
};

} // namespace soundtest
