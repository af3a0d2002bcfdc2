/*
 * Checks sounds synthesized from JSON descriptors, from the text down to the samples. The noise,
 * pitch and envelope tests parse a descriptor, render it to floats and measure those with two
 * helpers, one counting sign changes to judge pitch and one taking the highest level in a window.
 * The length test renders 16-bit clips instead, and the malformed-descriptor test goes through the
 * file loader so that errors carry a path. Window positions and expected counts assume 44100
 * samples a second, the rate used when a descriptor names none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/SynthDescriptorReader.h"
#include "engine/audio/SynthRenderer.h"

namespace {

using engine::SynthDescriptor;
using engine::SynthDescriptorReader;
using engine::SynthRenderer;

// A bad descriptor fails the test but does not stop it: gtest's fatal ASSERT macros need a
// function returning void, so this one records the error and hands back a default descriptor to go
// on with.
SynthDescriptor Parse(const std::string& text) {
    auto d = SynthDescriptorReader::Parse(text, "test.json");
    EXPECT_TRUE(d) << d.Error().Text();
    return d ? *d : SynthDescriptor();
}

std::vector<float> Render(const std::string& text) {
    std::vector<float> out;
    SynthRenderer::RenderFloat(Parse(text), out);
    return out;
}

// Looks at neighbouring pairs inside [from, to), cut short at the end of the samples. Zero counts
// as positive, so falling to exactly zero is no change until the wave goes below it. A plain wave
// changes sign twice a cycle, so one second at 440 Hz gives about 880.
int SignChanges(const std::vector<float>& s, size_t from, size_t to) {
    int changes = 0;
    for (size_t i = from + 1; i < to && i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0))
            ++changes;
    return changes;
}

// The end is cut to the sample count, and an empty window yields 0, so a check for silence means
// something only if its window lies inside the sound.
float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to && i < s.size(); ++i)
        peak = std::max(peak, std::abs(s[i]));
    return peak;
}

TEST(Synth, RendersTheLengthItDescribesTheSameWayEveryTime) {
    struct Case {
        const char* json;
        int rate;
        size_t frames;
    };
    // Frames are seconds times rate. At tempo 120 a beat is half a second, so the triangle's 1 +
    // 0.5 + 0.5 beats last one second. The saw ends at 0.2 s but its layer runs from 0.1 to 0.4 s,
    // giving 17640. With layers alone the longest decides, and in the last case "length" 0.5
    // overrides the longer note.
    const Case cases[] = {
        {R"({"waveform": "sine", "length": 0.25, "pitch": 440})", 44100, 11025},
        {R"({"waveform": "square", "sampleRate": 22050, "length": 0.1, "duty": 0.25})", 22050, 2205},
        {R"({"waveform": "triangle", "tempo": 120, "notes": [["C5", 1], ["rest", 0.5], ["E5", 0.5]]})", 44100,
         44100},
        {R"({"waveform": "saw", "length": 0.2, "layers": [{"waveform": "noise", "length": 0.3, "delay": 0.1}]})",
         44100, 17640},
        {R"({"layers": [{"waveform": "sine", "length": 0.05}, {"waveform": "noise", "length": 0.02}]})",
         44100, 2205},
        {R"({"waveform": "sine", "notes": [["A4", 1]], "length": 0.5, "vibrato": {"rate": 6, "depth": 0.5},
             "tremolo": {"rate": 8, "depth": 0.5}})",
         44100, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto first = SynthRenderer::Render(Parse(c.json), "a");
        auto second = SynthRenderer::Render(Parse(c.json), "b");
        // Fatal, because both results are dereferenced below.
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->SampleRate(), c.rate);
        EXPECT_EQ(first->Channels(), 1);
        EXPECT_EQ(static_cast<size_t>(first->Frames()), c.frames);
        EXPECT_NEAR(first->Length(), static_cast<double>(c.frames) / c.rate, 1e-9);
        // The two clips differ only in the name they were given. The noise cases set no seed, so
        // this also holds the default seed to be the same on each render.
        EXPECT_EQ(first->Samples(), second->Samples());
        // Compares by magnitude, since the loudest sample may be negative; abs works on int, so
        // even -32768 has a proper absolute value.
        auto loudest = std::max_element(first->Samples().begin(), first->Samples().end(),
                                        [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 8000); // audible, not silence
    }
}

TEST(Synth, NoiseFollowsItsSeed) {
    auto one = Render(R"({"waveform": "noise", "length": 0.1, "seed": 1, "pitch": 8000})");
    auto again = Render(R"({"waveform": "noise", "length": 0.1, "seed": 1, "pitch": 8000})");
    auto other = Render(R"({"waveform": "noise", "length": 0.1, "seed": 2, "pitch": 8000})");
    EXPECT_EQ(one, again);
    EXPECT_NE(one, other);
    // Low noise pitch holds each value longer: a rumble, not a hiss.
    auto rumble = Render(R"({"waveform": "noise", "length": 0.1, "seed": 1, "pitch": 60})");
    // The two pitches are more than a hundred times apart, so asking for a factor of only 4 leaves
    // room for neighbouring random values that happen to share a sign.
    EXPECT_LT(SignChanges(rumble, 0, rumble.size()) * 4, SignChanges(one, 0, one.size()));
}

TEST(Synth, PitchSetsTheFrequencyAndSweepsAlongItsCurve) {
    auto tone = Render(R"({"waveform": "sine", "length": 1, "pitch": 440})");
    // The slack of 3 covers a crossing gained or lost at either end of the sound.
    EXPECT_NEAR(SignChanges(tone, 0, tone.size()), 880, 3);
    auto note = Render(R"({"waveform": "square", "notes": [["A5", 1]]})");
    // A5 is 880 Hz, hence 1760 changes. Without a tempo the note's duration of 1 counts as one
    // second.
    EXPECT_NEAR(SignChanges(note, 0, note.size()), 1760, 3);
    auto down =
        Render(R"({"waveform": "sine", "length": 1, "pitch": {"start": 1760, "end": 220, "curve": "exp"}})");
    size_t tenth = down.size() / 10;
    int early = SignChanges(down, 0, tenth), late = SignChanges(down, down.size() - tenth, down.size());
    // From 1760 to 220 Hz is three octaves down. The first tenth averages about 1590 Hz and the
    // last about 245, roughly 318 changes against 49, well clear of the factor of 3.
    EXPECT_GT(early, 3 * late);
    // Exponential halves the pitch each third of the sweep; linear is still high in the middle.
    auto linear = Render(R"({"waveform": "sine", "length": 1, "pitch": {"start": 1760, "end": 220}})");
    size_t mid = down.size() / 2;
    // Halfway, the linear sweep is at 990 Hz and the exponential one at 1760 / sqrt(8), about 622.
    // Over the next tenth of a second that makes about 183 changes against 112, and 112 * 3 / 2 is
    // 168.
    EXPECT_GT(SignChanges(linear, mid, mid + tenth), SignChanges(down, mid, mid + tenth) * 3 / 2);
}

// A square wave has the same magnitude throughout its cycle, so the peak of a window reads the
// envelope directly.
TEST(Synth, EnvelopeShapesTheLevelAndRestsAreSilent) {
    auto s = Render(R"({"waveform": "square", "length": 1, "pitch": 100,
                        "volume": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}})");
    // Rounded down from 44.1 samples, so a window sits slightly earlier than its name says: 700 *
    // ms is about 698 ms. The windows keep enough distance from the envelope's corners for that.
    const size_t ms = 44;
    EXPECT_LT(Peak(s, 0, ms), 0.02f);                      // starts from silence
    EXPECT_NEAR(Peak(s, 95 * ms, 100 * ms), 1.0f, 0.06f);  // top of the attack
    EXPECT_NEAR(Peak(s, 300 * ms, 700 * ms), 0.5f, 1e-3f); // sustain
    EXPECT_LT(Peak(s, s.size() - ms, s.size()), 0.02f);    // released to silence
    // Shows a note as a name, a rest as null and a note as a frequency in Hz. The rest spans 100
    // to 300 ms, and the windows below stay 10 ms away from its edges.
    auto rest = Render(R"({"waveform": "saw", "notes": [["C4", 0.1], [null, 0.2], [262, 0.1]]})");
    EXPECT_EQ(Peak(rest, 110 * ms, 290 * ms), 0.0f);
    EXPECT_GT(Peak(rest, 310 * ms, 390 * ms), 0.5f);
    // Layers add up and are clipped rather than wrapping around.
    auto loud = Render(R"({"waveform": "square", "length": 0.1, "gain": 3,
                           "layers": [{"waveform": "square", "length": 0.1, "gain": 3}]})");
    EXPECT_EQ(Peak(loud, 0, loud.size()), 1.0f);
}

TEST(Synth, NoteNames) {
    struct Case {
        const char* name;
        float hz;
    };
    // Equal temperament around A4 = 440: C4 is nine semitones lower, 440 * 2^(-9/12) = 261.626.
    // Sharps and flats of the same key agree, and letter case does not matter. A frequency of 0
    // means the name was refused, as for a missing octave, an unknown letter or C10, which lies
    // above the range.
    const Case cases[] = {{"A4", 440.0f},   {"C4", 261.626f}, {"A#4", 466.164f}, {"Bb4", 466.164f},
                          {"c5", 523.251f}, {"C-1", 8.176f},  {"G9", 12543.85f}, {"H4", 0},
                          {"C", 0},         {"C10", 0},       {"A44", 0},        {"", 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(SynthDescriptorReader::NoteFrequency(c.name), c.hz, 0.01f) << c.name;
}

TEST(Synth, MalformedDescriptorNamesTheFileAndField) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each text is only a fragment of the message, chosen to pin down the field's path, such as
    // "layers[0].length" for a nested one. In the case over 120 seconds neither part is too long
    // alone: the layer's delay of 50 plus its length of 100 makes 150.
    const Case cases[] = {
        {R"({"waveform": "sin", "length": 1})", R"(field "waveform": must be "sine")"},
        {R"({"waveform": "sine"})", R"(field "length": missing)"},
        {R"({"waveform": "sine", "length": -1})", R"(field "length": must be a number)"},
        {R"({"waveform": "sine", "length": 1, "pitch": {"start": 440, "curve": "log"}})",
         R"(field "pitch.curve")"},
        {R"({"waveform": "sine", "length": 1, "pitch": {"end": 440}})", R"(field "pitch.start": missing)"},
        {R"({"waveform": "sine", "length": 1, "pitch": "high"})", R"(field "pitch")"},
        {R"({"waveform": "sine", "length": 1, "volume": {"sustain": 2}})", R"(field "volume.sustain")"},
        {R"({"waveform": "sine", "length": 1, "volume": 0.5})", R"(field "volume": must be an object)"},
        {R"({"waveform": "sine", "length": 1, "lenght": 2})", R"(field "lenght": unknown field)"},
        {R"({"layers": [{"waveform": "noise", "length": "long"}]})", R"(field "layers[0].length")"},
        {R"({"layers": [{"waveform": "noise", "length": 1, "seed": 3}]})",
         R"(field "layers[0].seed": unknown)"},
        {R"({"layers": []})", R"(field "layers")"},
        {R"({"waveform": "sine", "notes": [["X9", 1]]})", R"(field "notes[0]": unknown note name)"},
        {R"({"waveform": "sine", "notes": [["C4"]]})", R"(field "notes[0]": must be [note, duration])"},
        {R"({"waveform": "sine", "notes": [["C4", "long"]]})", R"(field "notes[0][1]")"},
        {R"({"waveform": "sine", "notes": [["C4", 0]]})", R"(field "notes": the notes last no time)"},
        {R"({"waveform": "sine", "length": 1, "notes": [["C4", 1]], "pitch": 440})", R"(not both)"},
        {R"({"waveform": "sine", "length": 1, "tempo": 120})", R"(field "tempo": needs "notes")"},
        {R"({"length": 1})", R"(field "length": needs a "waveform")"},
        {R"({})", R"(field "waveform": missing)"},
        {R"([1, 2])", R"(must be a JSON object)"},
        {R"({"waveform": "sine",)", R"(not valid JSON)"},
        {R"({"waveform": "sine", "length": 100, "layers": [{"waveform": "sine", "length": 100, "delay": 50}]})",
         R"(field "length": the sound would last more than 120 seconds)"},
        {R"({"waveform": "sine", "length": 1, "sampleRate": 44100.5})", R"(field "sampleRate")"},
        {R"({"waveform": "sine", "length": 1, "seed": -3})", R"(field "seed")"},
        {R"({"waveform": "sine", "length": 1, "vibrato": {"rate": 5, "depth": 99}})",
         R"(field "vibrato.depth")"},
    };
    audiotest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The same file is overwritten for each case, so the path stays the same and only the
        // content varies.
        std::string path = dir.Write("laser.json", c.json);
        auto clip = engine::AudioClipLoader::LoadFile(path);
        // Stops the test if a bad descriptor loads, as there is then no error to read.
        ASSERT_FALSE(clip);
        std::string error = clip.Error().Text();
        EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
