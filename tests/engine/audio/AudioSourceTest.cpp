/*
 * Checks how audio sources behave over time, on the null backend and in a headless application
 * stepped at 1/60 s. Each test makes a source, gives it a silent clip of known length and counts
 * frames, so timing is exact and needs no sound device. Gains and voice indexes are read back from
 * the backend and the audio system to see what a source's settings turn into. The last test runs
 * without an application and checks how the backend is chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "support/LogCapture.h"

namespace {

using audiotest::AudioApp;
using audiotest::SilentClip;
using engine::AudioListener;
using engine::AudioPlayRequest;
using engine::AudioSource;
using engine::SceneObject;

class AudioSourceTest : public AudioApp {
protected:
    AudioSource* NewSource(const char* name = "player") {
        return SceneObject::Create(name)->AddComponent<AudioSource>();
    }
    // Frames stepped until the source stops playing; -1 when it still plays after `limit`.
    int FramesUntilEnd(AudioSource* s, int limit = 1000) {
        // Counting starts at 1 and includes the frame on which the source stops, so a 500 ms clip
        // gives 30. At least one frame is stepped even if the source has already stopped.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (!s->IsPlaying())
                return frame;
        }
        return -1;
    }
};

TEST_F(AudioSourceTest, NullBackendIsChosenHeadless) {
    EXPECT_STREQ(Backend().Name(), "null");
}

TEST_F(AudioSourceTest, NonLoopingClipEndsOnTheFrameItsLengthIsReached) {
    struct Case {
        int64_t milliseconds;
        int lastPlayingFrame; // still playing after this many 1/60 s frames, stopped one later
    };
    // 500 ms is 30 frames exactly; 260 ms needs part of a 16th frame; 1 ms ends on the first.
    const Case cases[] = {{500, 29}, {260, 15}, {1, 0}, {1000, 59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        AudioSource* s = NewSource();
        s->SetClip(SilentClip(c.milliseconds));
        s->Play();
        ASSERT_TRUE(s->IsPlaying());
        // For 260 ms, 15 frames make 250 ms and the clip still plays; the 16th reaches 266.7 ms
        // and ends it. For 1 ms the count is 0, so the next check sees the state right after Play.
        Frames(c.lastPlayingFrame);
        EXPECT_TRUE(s->IsPlaying());
        Frames(1);
        EXPECT_FALSE(s->IsPlaying());
        // A clip that runs out puts the position back to the start instead of leaving it at the
        // end.
        EXPECT_EQ(s->Time(), 0.0);
    }
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
    AudioSource* s = NewSource();
    s->SetClip(SilentClip(250));
    s->SetLoop(true);
    s->Play();
    EXPECT_EQ(FramesUntilEnd(s, 600), -1);
    // 600 frames are 10 s: a whole number of 0.25 s loops, so the position is back near 0.
    EXPECT_NEAR(s->Time(), 0.0, 1e-3);
    // 6 frames are 0.1 s, well inside the 0.25 s loop, so this also shows that the timeline is
    // still moving.
    Frames(6);
    EXPECT_NEAR(s->Time(), 0.1, 1e-3);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnpauseGoesOn) {
    AudioSource* s = NewSource();
    s->SetClip(SilentClip(500));
    s->Play();
    Frames(10);
    double at = s->Time();
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsPaused());
    // Far more than the 20 frames left in the clip, so a timeline that kept running would have
    // ended it.
    Frames(100);
    EXPECT_DOUBLE_EQ(s->Time(), at);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    // 30 frames of play in all, the 10 before the pause included.
    EXPECT_EQ(FramesUntilEnd(s), 20);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEveryVoiceButKeepsOwnPauses) {
    AudioSource* a = NewSource("a");
    AudioSource* b = NewSource("b");
    a->SetClip(SilentClip(500));
    b->SetClip(SilentClip(500));
    a->Play();
    b->Play();
    b->Pause();
    AudioListener::SetPaused(true);
    // Twice the length of the clip: source a would be finished by now if the listener's pause did
    // not hold it.
    Frames(60);
    EXPECT_TRUE(a->IsPlaying()); // held, not stopped
    EXPECT_EQ(a->Time(), 0.0);
    AudioListener::SetPaused(false);
    // Lifting the listener's pause must not lift the one set on the source itself.
    EXPECT_TRUE(b->IsPaused());
    EXPECT_EQ(FramesUntilEnd(a), 30);
    EXPECT_TRUE(b->IsPaused());
    // A source started while the listener is paused waits too.
    AudioListener::SetPaused(true);
    // Source a has just ended, so this is a fresh start under the pause, and its full 30 frames
    // are still to come afterwards.
    a->Play();
    Frames(40);
    AudioListener::SetPaused(false);
    EXPECT_EQ(FramesUntilEnd(a), 30);
}

TEST_F(AudioSourceTest, MuteIsSeparateFromVolume) {
    AudioSource* s = NewSource();
    // Five seconds is 300 frames, so the clip cannot run out during the few frames stepped here
    // and the voice stays valid.
    s->SetClip(SilentClip(5000));
    s->SetVolume(0.4f);
    // Muted before it ever played: unmuting must bring the volume, not leave it silent.
    s->SetMute(true);
    s->Play();
    int voice = s->VoiceIndex();
    ASSERT_GE(voice, 0);
    EXPECT_EQ(Backend().Gain(voice), 0.0f);
    Frames(3);
    s->SetMute(false);
    EXPECT_FLOAT_EQ(Backend().Gain(voice), 0.4f);
    s->SetMute(true);
    // A volume set while muted is kept but not passed to the backend until the source is unmuted.
    s->SetVolume(0.7f);
    EXPECT_EQ(Backend().Gain(voice), 0.0f);
    s->SetMute(false);
    EXPECT_FLOAT_EQ(Backend().Gain(voice), 0.7f);
    AudioListener::SetVolume(0.5f);
    // The backend receives the product of both volumes: 0.7 * 0.5 = 0.35.
    EXPECT_FLOAT_EQ(Backend().Gain(voice), 0.35f);
    EXPECT_TRUE(s->IsPlaying()); // muting never stops a voice
}

TEST_F(AudioSourceTest, ReusedSourceTakesEverySettingOfTheNewRequest) {
    AudioSource* s = NewSource();
    s->Play(AudioPlayRequest{SilentClip(250, "music"), 0.3f, 1.0f, true, true, -1.0f});
    // 30 frames are 0.5 s, two rounds of the 250 ms clip; without looping it would have ended at
    // frame 15.
    Frames(30);
    ASSERT_TRUE(s->IsPlaying());
    int voice = s->VoiceIndex();

    // Gives just a clip and a volume. The members left out take their defaults, and these must
    // replace the loop, mute and pan of the earlier request. The voice is kept, and 100 ms then
    // ends after 6 frames.
    s->Play(AudioPlayRequest{SilentClip(100, "click"), 1.0f});
    EXPECT_EQ(s->Clip()->Name(), "click");
    EXPECT_FALSE(s->Loop());
    EXPECT_FALSE(s->Mute());
    EXPECT_EQ(s->StereoPan(), 0.0f);
    EXPECT_EQ(s->VoiceIndex(), voice);
    EXPECT_FLOAT_EQ(Backend().Gain(voice), 1.0f);
    EXPECT_EQ(s->Time(), 0.0);
    EXPECT_EQ(FramesUntilEnd(s), 6);
}

TEST_F(AudioSourceTest, NewClipStopsAndPlayRestartsFromTheBeginning) {
    AudioSource* s = NewSource();
    s->SetClip(SilentClip(500));
    s->Play();
    Frames(10);
    s->Play();
    EXPECT_EQ(s->Time(), 0.0);
    // The full 30 frames, not the 20 that were left: Play on a playing source starts over.
    EXPECT_EQ(FramesUntilEnd(s), 30);
    s->Play();
    // Assigning a clip stops playback, and the new clip waits for its own Play.
    s->SetClip(SilentClip(500, "other"));
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PitchScalesHowFastTheTimelineRuns) {
    AudioSource* s = NewSource();
    s->SetClip(SilentClip(500));
    s->SetPitch(2.0f);
    s->Play();
    // At pitch 2 the 500 ms timeline passes in 250 ms, which is 15 frames.
    EXPECT_EQ(FramesUntilEnd(s), 15);
}

TEST_F(AudioSourceTest, DisableStopsAndDestroyFreesTheVoiceForTheNextSource) {
    AudioSource* s = NewSource();
    s->SetClip(SilentClip(500));
    // With this off, enabling the source again leaves it silent; further down it is turned on, and
    // enabling then starts playback.
    s->SetPlayOnAwake(false);
    s->Play();
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    {
        // Scoped to this block, so the warning is expected from this one Play and not from the
        // rest of the test.
        testsupport::ExpectErrors expect({"is disabled and cannot play"});
        s->Play(); // a disabled source cannot play
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_TRUE(expect.Has(engine::LogLevel::Warning, {"is disabled and cannot play"}));
    }
    s->SetEnabled(true);
    EXPECT_FALSE(s->IsPlaying());
    s->SetPlayOnAwake(true);
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_TRUE(s->IsPlaying());

    int voice = s->VoiceIndex();
    EXPECT_EQ(_system->VoicesInUse(), 1);
    // Destroying the object while its source plays must return the voice; the next source then
    // receives the same index instead of a new one.
    SceneObject::DestroyImmediate(s->GetSceneObject());
    EXPECT_EQ(_system->VoicesInUse(), 0);
    AudioSource* next = NewSource("next");
    next->SetClip(SilentClip(500));
    next->Play();
    EXPECT_EQ(next->VoiceIndex(), voice);
    EXPECT_EQ(_system->VoicesInUse(), 1);
}

TEST_F(AudioSourceTest, SourcesOutliveAReplacedSystemSafely) {
    AudioSource* s = NewSource();
    s->SetClip(SilentClip(500));
    s->Play();
    // The fixture's pointer is replaced as well, since Backend() reads through it. The source
    // loses its voice, shown by index -1, and gets one from the new system on its next Play.
    _system = engine::AudioSystem::Install(*_app);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->VoiceIndex(), -1);
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(FramesUntilEnd(s), 30); // one tick per frame, not one per install
}

TEST_F(AudioSourceTest, ReadsItsFieldsFromATemplateNode) {
    auto* s = NewSource();
    nlohmann::json fields = {
        {"volume", 0.25}, {"loop", true}, {"mute", true}, {"playOnAwake", false}, {"pitch", 5.0}};
    s->ReadFields(engine::FieldReader(fields, "test.json", "player"));
    EXPECT_FLOAT_EQ(s->Volume(), 0.25f);
    EXPECT_TRUE(s->Loop());
    EXPECT_TRUE(s->Mute());
    EXPECT_FALSE(s->PlayOnAwake());
    // The node asks for 5.0, but pitch is limited to 3.
    EXPECT_FLOAT_EQ(s->Pitch(), 3.0f);
}

TEST(AudioSystemChoice, NullBackendWhenHeadlessDummyOrAskedFor) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // environment changes.
    std::string keep = saved ? saved : "";
    // Settings are shared by the whole process, so they are cleared before and after; a leftover
    // audio.backend value would decide the result. Each of the three reasons is then tried with
    // the other two absent.
    engine::Settings::Clear();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(engine::AudioSystem::WantsNullBackend(true));
    EXPECT_FALSE(engine::AudioSystem::WantsNullBackend(false));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(engine::AudioSystem::WantsNullBackend(false));
    unsetenv("SDL_AUDIODRIVER");
    engine::Settings::Set("audio.backend", "null");
    EXPECT_TRUE(engine::AudioSystem::WantsNullBackend(false));
    engine::Settings::Clear();
    // If the variable was absent at the start, the last unsetenv has already restored that state.
    if (saved)
        setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
}

} // namespace
