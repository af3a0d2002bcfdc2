#pragma once
#include <cstdint>
#include <vector>

namespace engine {

enum class EnumSynthWaveform { Undefined = 0, Sine, Square, Triangle, Saw, Noise };
enum class EnumSynthPitchCurve { Undefined = 0, Linear, Exp };

// A sound we make ourselves: one or more voices mixed together, rendered to PCM by
// SynthRenderer. Read from JSON by SynthDescriptorReader (the format is described there).
struct SynthDescriptor {
    struct Envelope {
        float Attack = 0.005f;
        float Decay = 0.0f;
        float Sustain = 1.0f;
        float Release = 0.01f;
    };
    struct Modulation {
        float Rate = 0.0f;  // Hz
        float Depth = 0.0f; // semitones for vibrato, 0..1 for tremolo
    };
    struct Note {
        float Frequency = 0.0f; // 0 is a rest
        float Duration = 0.0f;  // seconds
    };
    struct Voice {
        EnumSynthWaveform Waveform = EnumSynthWaveform::Sine;
        float PitchStart = 440.0f;
        float PitchEnd = 440.0f;
        EnumSynthPitchCurve Curve = EnumSynthPitchCurve::Linear;
        float Duty = 0.5f;
        float Gain = 1.0f;
        float Delay = 0.0f;
        // Seconds; with notes, the notes' total unless given.
        float Length = 0.0f;
        Envelope Volume;
        Modulation Vibrato;
        Modulation Tremolo;
        // When not empty, each note is played in turn with the envelope applied per note.
        std::vector<Note> Notes;
    };

    int SampleRate = 44100;
    uint64_t Seed = 1;
    std::vector<Voice> Voices;

    // Seconds until the last voice ends.
    double Length() const {
        double end = 0;
        for (const Voice& v : Voices)
            if (v.Delay + v.Length > end)
                end = static_cast<double>(v.Delay) + v.Length;
        return end;
    }
};

} // namespace engine
