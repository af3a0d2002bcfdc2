/*
 * Checks holding and releasing audio, both by the application's pause message and by the module's
 * own pause, resume and stop calls. Each test starts clips, waits with Loaded() until they are
 * active, then compares playback positions around a run of frames: an equal position means held, a
 * larger one means running. The test keeps its own pointers, so an audio can still be questioned
 * after it has left its active list.
 */
#include <gtest/gtest.h>

#include "SoundTestSupport.h"

namespace {

using namespace soundtest;

TEST_F(SoundTest, TheAppPausePausesEveryActiveAudioAndTheResumeLetsThemGoOn) {
    SoundModule::PlayMusic(MUSIC_A);
    SoundModule::PlaySound(ENGINE);
    std::shared_ptr<Audio> music = Loaded(AudioType::Music);
    std::shared_ptr<Audio> sound = Loaded(AudioType::Sound);
    ASSERT_TRUE(music && sound);
    Frame(3);

    // A click still loading when the app pauses is not held.
    SoundModule::PlayUISound(CLICK);
    // No Frame() runs between the click's play call and this message, so the click is in no active
    // list when the pause is handled.
    SendPause(true);
    EXPECT_TRUE(music->Paused());
    EXPECT_TRUE(sound->Paused());
    const double musicAt = Position(*music);
    const double soundAt = Position(*sound);
    std::shared_ptr<Audio> click = Loaded(AudioType::UISound);
    ASSERT_TRUE(click);
    EXPECT_FALSE(click->Paused());
    Frame(Frames(1.0));
    // Held, and kept in their lists rather than parked.
    EXPECT_DOUBLE_EQ(Position(*music), musicAt);
    EXPECT_DOUBLE_EQ(Position(*sound), soundAt);
    EXPECT_TRUE(Active(AudioType::Music).ContainsKey(music->AudioId()));
    EXPECT_TRUE(Active(AudioType::Sound).ContainsKey(sound->AudioId()));

    SendPause(false);
    EXPECT_FALSE(music->Paused());
    // Six frames are 0.1 s. The 0.5 s engine loop has not wrapped by then, so a larger position
    // does mean progress.
    Frame(6);
    EXPECT_GT(Position(*music), musicAt);
    EXPECT_GT(Position(*sound), soundAt);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(SoundTest, PauseResumeAndStopByCategoryTouchOnlyThatCategory) {
    SoundModule::PlayMusic(MUSIC_A);
    SoundModule::PlaySound(ENGINE);
    std::shared_ptr<Audio> music = Loaded(AudioType::Music);
    std::shared_ptr<Audio> sound = Loaded(AudioType::Sound);
    ASSERT_TRUE(music && sound);

    SoundModule::PauseByCatagory(AudioType::Music);
    const double musicAt = Position(*music);
    const double soundAt = Position(*sound);
    Frame(10);
    EXPECT_TRUE(music->Paused());
    EXPECT_DOUBLE_EQ(Position(*music), musicAt);
    EXPECT_GT(Position(*sound), soundAt);
    EXPECT_FALSE(sound->Paused());

    SoundModule::ResumeByCatagory(AudioType::Music);
    Frame(2);
    EXPECT_GT(Position(*music), musicAt);
    EXPECT_TRUE(music->IsPlaying());

    SoundModule::PauseAll();
    EXPECT_TRUE(music->Paused() && sound->Paused());
    SoundModule::ResumeAll();
    EXPECT_FALSE(music->Paused() || sound->Paused());

    // With a fade of 0 the stop is complete after one update, hence the single Frame() before the
    // lists are read.
    SoundModule::StopByCatagory(AudioType::Music, 0.0f);
    Frame();
    EXPECT_EQ(Active(AudioType::Music).Count(), 0);
    EXPECT_EQ(Active(AudioType::Sound).Count(), 1);
    EXPECT_TRUE(VoiceRuns(*sound));
}

TEST_F(SoundTest, APausedAudioThatIsStoppedEndsItsFadeAndIsParked) {
    SoundModule::PlaySound(ENGINE);
    std::shared_ptr<Audio> sound = Loaded(AudioType::Sound);
    ASSERT_TRUE(sound);
    SoundModule::PauseAll();
    SoundModule::StopByCatagory(AudioType::Sound, 0.5f);
    // Frames(0.5) is 30, the length of the fade, and two more leave room for parking. The fade has
    // to advance although the audio was paused when it was stopped.
    Frame(Frames(0.5) + 2);
    EXPECT_FALSE(sound->Paused());
    EXPECT_TRUE(Pool().ContainsKey(sound->AudioId()));
}

} // namespace
