/*
 * Covers the two mute switches and the global volume by playing audio and reading the gain that
 * arrives at its voice. A switch changes its category volume at once, but the voices follow on the
 * next frame, so a Frame call comes between a change and the gain check. The switches are also
 * stored in the archive, from which StartSound picks them up again.
 */
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "framework/save/ArchiveCatalogueDefine.h"

namespace {

using namespace soundtest;

TEST_F(SoundTest, MuteSwitchesSetTheCategoryVolumesAndAreSaved) {
    EXPECT_FALSE(SoundModule::IsMusicMute());
    EXPECT_FALSE(SoundModule::IsSoundMute());
    SoundModule::PlayMusic(MUSIC_A);
    SoundModule::PlaySound(ENGINE);
    SoundModule::PlayUISound("Audio/Engine", 1.0f);
    std::shared_ptr<Audio> music = Loaded(AudioType::Music);
    std::shared_ptr<Audio> sound = Loaded(AudioType::Sound);
    std::shared_ptr<Audio> ui = Loaded(AudioType::UISound);
    ASSERT_TRUE(music && sound && ui);

    SoundModule::SetIsSoundMute(true);
    EXPECT_TRUE(SoundModule::IsSoundMute());
    // One switch governs two categories: muting sounds also silences UI sounds, while music has
    // its own switch.
    EXPECT_EQ(SoundModule::GlobalSoundsVolume(), 0.0f);
    EXPECT_EQ(SoundModule::GlobalUISoundsVolume(), 0.0f);
    EXPECT_TRUE(ArchiveModule::Get<bool>(ArchiveCatalogueDefine::isMuteSound, false));
    Frame();
    // Silent from the next frame; they go on playing.
    EXPECT_EQ(Gain(*sound), 0.0f);
    EXPECT_EQ(Gain(*ui), 0.0f);
    EXPECT_TRUE(VoiceRuns(*sound));
    // Music keeps its full gain, which shows that the sound switch does not reach it.
    EXPECT_FLOAT_EQ(Gain(*music), 1.0f);

    SoundModule::SetIsMusicMute(true);
    EXPECT_TRUE(ArchiveModule::Get<bool>(ArchiveCatalogueDefine::isMuteMusic, false));
    Frame();
    EXPECT_EQ(Gain(*music), 0.0f);

    // The next run reads both switches back from the save.
    StartSound();
    EXPECT_TRUE(SoundModule::IsMusicMute());
    EXPECT_TRUE(SoundModule::IsSoundMute());
    EXPECT_EQ(SoundModule::GlobalUISoundsVolume(), 0.0f);
    SoundModule::SetIsMusicMute(false);
    SoundModule::SetIsSoundMute(false);
    // The default passed is true this time, so a false result must be a stored value and not a
    // missing key.
    EXPECT_FALSE(ArchiveModule::Get<bool>(ArchiveCatalogueDefine::isMuteMusic, true));
    EXPECT_FALSE(ArchiveModule::Get<bool>(ArchiveCatalogueDefine::isMuteSound, true));
    StartSound();
    EXPECT_FALSE(SoundModule::IsMusicMute());
    EXPECT_FALSE(SoundModule::IsSoundMute());
}

// One row per category. The pointer types take a single argument, so they select the overload of
// each play function that takes an id.
struct MutedStartCase {
    const char* Name;
    AudioType Type;
    int Id;
    void (*Mute)(bool);
    void (*Play)(int);
};

// Created while muted, an audio still has its own full volume: unmuting makes it heard, now
// and whenever it is taken from the pool later.
TEST_F(SoundTest, AnAudioStartedWhileMutedIsHeardOnceUnmutedAlsoWhenReused) {
    const MutedStartCase cases[] = {
        {"music", AudioType::Music, MUSIC_A, &SoundModule::SetIsMusicMute, &SoundModule::PlayMusic},
        {"sound", AudioType::Sound, SHOT, &SoundModule::SetIsSoundMute, &SoundModule::PlaySound},
        {"UI sound", AudioType::UISound, CLICK, &SoundModule::SetIsSoundMute, &SoundModule::PlayUISound},
    };
    for (const MutedStartCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Mute(true);
        c.Play(c.Id);
        std::shared_ptr<Audio> audio = Loaded(c.Type);
        ASSERT_TRUE(audio);
        EXPECT_EQ(Gain(*audio), 0.0f);
        c.Mute(false);
        Frame();
        EXPECT_FLOAT_EQ(Gain(*audio), 1.0f);

        // A stop without a fade, followed by one frame, puts the audio back in the pool, where the
        // next play can find it.
        SoundModule::StopByCatagory(c.Type, 0.0f);
        Frame();
        ASSERT_TRUE(Pool().ContainsKey(audio->AudioId()));
        c.Play(c.Id);
        ASSERT_EQ(Active(c.Type).Count(), 1);
        // Comparing the pointers proves that the second play reused the pooled object. A new one
        // would not show whether the muted start left a volume of 0 behind.
        EXPECT_EQ(Active(c.Type).GetDataByIndex(0), audio);
        Frame();
        EXPECT_FLOAT_EQ(Gain(*audio), 1.0f);
        // Leaves the category empty, so the next case starts without a voice from this one.
        SoundModule::StopByCatagory(c.Type, 0.0f);
        Frame();
    }
}

TEST_F(SoundTest, TheGlobalVolumeScalesEveryCategory) {
    SoundModule::PlayMusic(MUSIC_A);
    SoundModule::PlaySound(ENGINE);
    std::shared_ptr<Audio> music = Loaded(AudioType::Music);
    std::shared_ptr<Audio> sound = Loaded(AudioType::Sound);
    ASSERT_TRUE(music && sound);
    // Half volume tells scaling apart from plain muting: nothing is muted and both play at full
    // volume, so each gain is 1.0 times 0.5.
    SoundModule::SetGlobalVolume(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(Gain(*music), 0.5f);
    EXPECT_FLOAT_EQ(Gain(*sound), 0.5f);
}

} // namespace
