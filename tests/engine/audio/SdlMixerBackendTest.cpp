/*
 * Drives the mixer backend through SDL's dummy driver and compares its state with what SDL_mixer
 * itself reports for the same channel. One five-second synthesised clip is started, paused, muted,
 * ticked and stopped on a high voice, then an undecodable clip and closing the backend are tried.
 * The driver variable is process-wide, so it is set before the device opens and put back after the
 * backend is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SynthDescriptorReader.h"
#include "engine/audio/SynthRenderer.h"
#include "support/LogCapture.h"

namespace {

using engine::SdlMixerBackend;

// The mixer backend on SDL's dummy device: real mixer calls, no sound card, no timing asserted.
TEST(SdlMixerBackend, PlaysPausesAndStopsOnTheMixer) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    std::string keep = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlMixerBackend mixer;
        if (engine::Status opened = mixer.Open(); !opened)
            GTEST_SKIP() << opened.Error().Text();
        auto d = engine::SynthDescriptorReader::Parse(
            R"({"waveform": "sine", "length": 5, "sampleRate": 22050})", "long.json");
        ASSERT_TRUE(d) << d.Error().Text();
        std::shared_ptr<const engine::AudioClip> clip = engine::SynthRenderer::Render(*d, "long.json");
        mixer.EnsureVoices(12); // more than the mixer's default channels
        // Voice 11 is the last of the 12, so starting on it shows that the mixer's channels really
        // grew.
        mixer.Start(11, clip, false, 0.5f);
        EXPECT_TRUE(mixer.IsPlaying(11));
        // Passing -1 asks for the volume without changing it. SDL_mixer's full volume is 128, so a
        // gain of 0.5 reads as 64.
        EXPECT_EQ(Mix_Volume(11, -1), 64);
        Mix_Chunk* chunk = mixer.ChunkFor(*clip);
        ASSERT_NE(chunk, nullptr);
        EXPECT_EQ(mixer.ChunkFor(*clip), chunk); // made once, kept with the clip
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // The chunk is held in the device's format, not the clip's, so the size follows from the
        // queried values: at 44100 Hz, stereo and 16 bits, five seconds are 882000 bytes. The
        // tolerance leaves room for rounding in the rate conversion.
        EXPECT_NEAR(chunk->alen, 5.0 * frequency * channels * SDL_AUDIO_BITSIZE(format) / 8, 64);

        mixer.SetGain(11, 0.0f);
        EXPECT_EQ(Mix_Volume(11, -1), 0);
        mixer.SetPaused(11, true);
        EXPECT_TRUE(Mix_Paused(11));
        // A paused voice still counts as playing; it takes Stop to end it.
        EXPECT_TRUE(mixer.IsPlaying(11));
        mixer.SetPaused(11, false);
        EXPECT_FALSE(Mix_Paused(11));
        mixer.SetPan(11, -1.0f);
        // The position advances by the time passed to Tick, so it can be compared exactly although
        // the device runs on its own clock.
        mixer.Tick(0.5);
        EXPECT_NEAR(mixer.Position(11), 0.5, 1e-9);
        // Stopped while paused, to set up the restart below.
        mixer.SetPaused(11, true);
        mixer.Stop(11);
        EXPECT_FALSE(mixer.IsPlaying(11));
        mixer.Start(11, clip, false, 1.0f); // a new play is never left paused
        EXPECT_FALSE(Mix_Paused(11));
        EXPECT_TRUE(mixer.IsPlaying(11));
        mixer.Stop(11);

        // An Ogg clip that the mixer cannot decode is refused once, with its name.
        auto bad = engine::AudioClip::FromEncoded("bad.ogg", 44100, 2, 44100, std::vector<uint8_t>(64, 7));
        {
            testsupport::ExpectErrors expect({"bad.ogg"});
            EXPECT_EQ(mixer.ChunkFor(*bad), nullptr);
            mixer.Start(5, bad, false, 1.0f);
            EXPECT_FALSE(mixer.IsPlaying(5));
            EXPECT_TRUE(expect.HasError({"bad.ogg", "cannot prepare clip for the mixer"}));
            // Both ChunkFor and Start ran into the bad clip, yet one error is logged in total.
            EXPECT_EQ(expect.Errors(), 1u) << expect.Dump();
        }
        // Looping, so the voice cannot end by itself and the final check shows the effect of
        // Close.
        mixer.Start(3, clip, true, 1.0f);
        EXPECT_TRUE(mixer.IsPlaying(3));
        mixer.Close();
        EXPECT_FALSE(mixer.IsPlaying(3));
    }
    if (saved)
        setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
