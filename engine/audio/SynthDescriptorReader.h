#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/SynthDescriptor.h"
#include "engine/core/Problem.h"

namespace engine {

// Reads a synth descriptor: a small JSON file that describes a sound made by us.
//
//   {
//     "sampleRate": 44100,            optional, 8000..96000
//     "seed": 1,                      optional, seeds the noise (same file, same samples)
//     "waveform": "square",           sine | square | triangle | saw | noise
//     "length": 0.25,                 seconds (0 < length <= 120); optional with "notes"
//     "pitch": {"start": 880, "end": 220, "curve": "exp"},
//                                     Hz; or a plain number for a steady pitch; "end" defaults
//                                     to "start", "curve" (linear | exp) to linear. For noise
//                                     the pitch sets how fast the noise changes (low = rumble).
//     "volume": {"attack": 0.01, "decay": 0.05, "sustain": 0.6, "release": 0.1},
//                                     envelope in seconds (sustain is a level 0..1); the
//                                     release is the last part of the sound (of each note)
//     "gain": 0.5,                    level of this voice, 0..4 (mixed voices are clipped)
//     "delay": 0.0,                   seconds of silence before this voice starts
//     "duty": 0.5,                    square waves only, 0.01..0.99
//     "vibrato": {"rate": 6, "depth": 0.3},   pitch wobble: Hz, depth in semitones (0..24)
//     "tremolo": {"rate": 8, "depth": 0.5},   level wobble: Hz, depth 0..1
//     "notes": [["C5", 0.1], ["E5", 0.1], ["rest", 0.05], [784, 0.2]],
//                                     a melody instead of "pitch": note name (C4 = middle C,
//                                     sharps "#", flats "b") or Hz, and a duration; "rest",
//                                     null or 0 is silence. The envelope applies to each note.
//     "tempo": 120,                   optional beats per minute: note durations are in beats
//     "layers": [ { ...the voice fields above... } ]
//                                     more voices mixed in, each with its own "waveform"
//   }
//
// The top level is a voice itself when it has a "waveform"; otherwise it needs "layers".
// Unknown fields are errors, so a misspelt field never goes unnoticed.
class SynthDescriptorReader {
public:
    static constexpr float MAX_SECONDS = 120.0f;

    // A problem naming the file and the field on bad input.
    static Result<SynthDescriptor> Parse(std::string_view text, const std::string& fileName);
    static Result<SynthDescriptor> FromJson(const nlohmann::json& json, const std::string& fileName);
    // Hz of a note name such as "A4", "C#5" or "Eb3"; 0 when it is not one.
    static float NoteFrequency(std::string_view name);
};

} // namespace engine
