#include <gtest/gtest.h>

#include <cmath>

#include "SoundTestSupport.h"

namespace {

using namespace soundtest;

TEST_F(SoundTest, ANewMusicFadesTheOldOneOutOverASecondAndStartsAtFullVolume) {
    SoundModule::PlayMusic(MUSIC_A);
    std::shared_ptr<Audio> a = Loaded(AudioType::Music);
    ASSERT_TRUE(a);
    Frame(10);

    SoundModule::PlayMusic(MUSIC_B);
    EXPECT_TRUE(a->Stopping());
    EXPECT_FLOAT_EQ(a->FadeOutSeconds(), SoundModule::MUSIC_CHANGE_FADE_SECONDS);
    std::shared_ptr<Audio> b = Loaded(AudioType::Music, 1);
    ASSERT_TRUE(b);
    ASSERT_NE(a, b);
    // No fade-in on the new music; both are heard while the old one fades.
    EXPECT_FLOAT_EQ(Gain(*b), 1.0f);
    EXPECT_GT(Gain(*a), 0.0f);
    EXPECT_LT(Gain(*a), 1.0f);

    float last = Gain(*a);
    int framesToSilence = 0;
    while (VoiceRuns(*a) && framesToSilence < 120) {
        Frame();
        ++framesToSilence;
        if (VoiceRuns(*a)) {
            EXPECT_LE(Gain(*a), last);
            last = Gain(*a);
        }
    }
    // About one second from the request (a frame or two went to loading B).
    EXPECT_NEAR(framesToSilence, 60, 4);
    EXPECT_FALSE(VoiceRuns(*a));
    EXPECT_EQ(a->Volume(), 0.0f);
    Frame();
    EXPECT_TRUE(Pool().ContainsKey(a->AudioId()));
    EXPECT_EQ(Active(AudioType::Music).Count(), 1);
    EXPECT_TRUE(VoiceRuns(*b));
}

struct FadeCase {
    float StartVolume;
    float FadeSeconds;
};

// Summed frame steps land a hair short of the fade's end, or within 0.01 of silence before
// it; the voice must stop all the same, or a silent loop would play for ever.
TEST_F(SoundTest, AFadeToSilenceStopsTheVoiceWhateverTheFloatStepsLeave) {
    const FadeCase cases[] = {{1.0f, 1.0f},   {0.5f, 1.0f}, {0.3f, 0.5f},
                              {0.77f, 0.25f}, {1.0f, 2.0f}, {0.6f, 3.0f}};
    for (const FadeCase& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.StartVolume) + ", fade " + std::to_string(c.FadeSeconds));
        SoundModule::PlaySound("Audio/Engine", c.StartVolume, true, nullptr);
        std::shared_ptr<Audio> audio = Loaded(AudioType::Sound);
        ASSERT_TRUE(audio);
        Frame();
        ASSERT_FLOAT_EQ(audio->Volume(), c.StartVolume);

        SoundModule::StopByCatagory(AudioType::Sound, c.FadeSeconds);
        const int fadeFrames = Frames(c.FadeSeconds);
        Frame(fadeFrames / 2);
        EXPECT_TRUE(VoiceRuns(*audio)) << "still fading half way";
        EXPECT_NEAR(audio->Volume(), c.StartVolume / 2, 0.05f);
        Frame(fadeFrames - fadeFrames / 2 + 1);
        EXPECT_EQ(audio->Volume(), 0.0f);
        EXPECT_FALSE(VoiceRuns(*audio));
        EXPECT_FALSE(audio->Stopping());
        EXPECT_EQ(Active(AudioType::Sound).Count(), 0);
        EXPECT_TRUE(Pool().ContainsKey(audio->AudioId()));
    }
}

TEST_F(SoundTest, SetVolumeFadesBetweenVolumesOverTheGivenTime) {
    SoundModule::PlaySound("Audio/Engine", 1.0f, true, nullptr);
    std::shared_ptr<Audio> audio = Loaded(AudioType::Sound);
    ASSERT_TRUE(audio);
    audio->SetVolume(0.2f, 0.5f);
    Frame(Frames(0.25));
    EXPECT_NEAR(audio->Volume(), 0.6f, 0.03f);
    Frame(Frames(0.25) + 1);
    EXPECT_FLOAT_EQ(audio->Volume(), 0.2f);
    EXPECT_TRUE(VoiceRuns(*audio)) << "only a stop ends the voice";

    audio->SetVolume(1.0f, 1.0f, 0.0f);
    Frame();
    EXPECT_LT(audio->Volume(), 0.1f);
    Frame(Frames(1.0));
    EXPECT_FLOAT_EQ(audio->Volume(), 1.0f);
    // Out of range volumes are clamped.
    audio->SetVolume(-3.0f, 0.0f);
    Frame();
    EXPECT_EQ(audio->Volume(), 0.0f);
    EXPECT_TRUE(VoiceRuns(*audio));
}

} // namespace
