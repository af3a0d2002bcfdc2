/*
 * Loads audio clips through the asset store by address, with one good synth descriptor and one
 * broken one on disk. The fixture adds the store to the headless audio application, and each test
 * steps frames until its handle is done. A loaded clip is then played on a source to check its
 * length, and failed loads must report the reason in both the handle and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestSupport.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace {

using engine::AssetStore;
using engine::AudioClip;

class AudioClipAssetTest : public audiotest::AudioApp {
protected:
    void SetUp() override {
        // The descriptors are written before the base SetUp starts the application on this content
        // folder.
        std::filesystem::create_directories(_dir.File("content/Sound"));
        _dir.Write("content/Sound/Coin.json",
                   R"({"waveform": "square", "notes": [["B5", 0.1], ["E6", 0.4]]})");
        _dir.Write("content/Sound/Broken.json", R"({"waveform": "square", "length": "short"})");
        AudioApp::SetUp();
        _store = AssetStore::Install(*_app);
        // The store came second: the audio system registers the kind again on install.
        _system = engine::AudioSystem::Install(*_app);
    }
    void TearDown() override {
        // The base TearDown destroys the application, so the store has to be uninstalled first.
        AssetStore::Uninstall();
        AudioApp::TearDown();
    }
    AssetStore* _store = nullptr;
};

TEST_F(AudioClipAssetTest, ClipsLoadByAddressAndPlayForTheirLength) {
    auto handle = _store->LoadAsync<AudioClip>("Sound/Coin");
    // The wait is capped at five frames, so a load that never finishes fails the test instead of
    // hanging it.
    for (int i = 0; i < 5 && !handle.IsDone(); ++i)
        Frames(1);
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    std::shared_ptr<AudioClip> clip = handle.Result();
    // The note durations add up: 0.1 + 0.4 = 0.5 s, which is 30 frames of 1/60 s. The source
    // therefore still plays after 29 frames and stops on the next.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);

    auto* source = engine::SceneObject::Create("AudioRoot")->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->Play();
    Frames(29);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioClipAssetTest, ABrokenDescriptorFailsTheLoadWithFileAndField) {
    testsupport::ExpectErrors log({"Broken.json", "\"Sound/Nothing\""});
    auto handle = _store->LoadAsync<AudioClip>("Sound/Broken");
    for (int i = 0; i < 5 && !handle.IsDone(); ++i)
        Frames(1);
    EXPECT_FALSE(handle.Succeeded());
    EXPECT_NE(handle.Error().find("Broken.json: field \"length\""), std::string::npos) << handle.Error();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Broken.json", "\"length\""}));
    auto missing = _store->LoadAsync<AudioClip>("Sound/Nothing");
    for (int i = 0; i < 5 && !missing.IsDone(); ++i)
        Frames(1);
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_TRUE(log.HasError({"no audio clip asset at address \"Sound/Nothing\""}));
}

} // namespace
