/*
 * Renders a descriptor by adding its voices into one float buffer, then clamping and converting
 * that to 16-bit samples. RenderFloat sizes the buffer from the descriptor's length and gives each
 * voice its own VoiceRenderer, which writes one segment for the whole voice or one per sounding
 * note. Phase and noise state carry over between the segments of a voice; voices share only the
 * buffer.
 */
#include "engine/audio/SynthRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

using Voice = SynthDescriptor::Voice;
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Noise takes a new value this many times per cycle of its pitch.
constexpr int NOISE_STEPS_PER_CYCLE = 16;

// Level at t seconds into a segment. The release multiplies whatever the earlier stages give: with
// sustain 0.6, release 0.1 and duration 0.5, t = 0.45 gives 0.6 * 0.5 = 0.3. A zero attack or
// decay is not divided by, as its branch is then skipped.
float Envelope(const SynthDescriptor::Envelope& e, double t, double duration) {
    double level;
    if (t < e.Attack)
        level = t / e.Attack;
    else if (t < static_cast<double>(e.Attack) + e.Decay)
        level = 1.0 - (1.0 - e.Sustain) * (t - e.Attack) / e.Decay;
    else
        level = e.Sustain;
    if (e.Release > 0 && t > duration - e.Release)
        level *= std::max(0.0, (duration - t) / e.Release);
    return static_cast<float>(level);
}

class VoiceRenderer {
public:
    VoiceRenderer(const Voice& voice, int rate, uint64_t seed, std::vector<float>& mix)
        : _v(voice), _rate(rate), _random(seed), _mix(mix) {
        _start = std::llround(static_cast<double>(voice.Delay) * rate);
        // Clamped to the buffer because delay and length are rounded apart: 0.5 samples each round
        // to 1 + 1 = 2, while their sum, which sizes the buffer, rounds to 1.
        _end = std::min<int64_t>(static_cast<int64_t>(mix.size()),
                                 _start + std::llround(static_cast<double>(voice.Length) * rate));
        // Wave draws only when the step changes, and the step starts at 0, so the first value is
        // drawn here.
        _noise = _random.Range(-1.0f, 1.0f);
    }

    void Run() {
        if (_v.Notes.empty()) {
            Segment(0.0, _v.Length, _v.PitchStart, _v.PitchEnd);
            return;
        }
        double t = 0;
        for (const auto& note : _v.Notes) {
            if (t >= _v.Length)
                break;
            double end = std::min<double>(t + note.Duration, _v.Length);
            if (note.Frequency > 0)
                Segment(t, end, note.Frequency, note.Frequency);
            t += note.Duration;
        }
    }

private:
    void Segment(double t0, double t1, float fromHz, float toHz) {
        int64_t s0 = _start + std::llround(t0 * _rate);
        int64_t s1 = std::min<int64_t>(_end, _start + std::llround(t1 * _rate));
        double duration = t1 - t0;
        for (int64_t i = s0; i < s1; ++i) {
            double t = static_cast<double>(i - s0) / _rate;
            double u = duration > 0 ? t / duration : 0.0;
            // Halfway from 880 to 220 Hz the exponential curve gives 440 and the linear one 550.
            double hz = _v.Curve == EnumSynthPitchCurve::Exp ? fromHz * std::pow(toHz / fromHz, u)
                                                             : fromHz + (toHz - fromHz) * u;
            // Counted from the start of the voice, so vibrato and tremolo do not restart on each
            // note.
            double tv = static_cast<double>(i - _start) / _rate;
            if (_v.Vibrato.Depth > 0 && _v.Vibrato.Rate > 0)
                hz *= std::exp2(_v.Vibrato.Depth * std::sin(TWO_PI * _v.Vibrato.Rate * tv) / 12.0);
            // Adding up the phase keeps the wave continuous while the pitch moves; the wrap keeps
            // it within one cycle for Wave.
            _phase += hz / _rate;
            _phase -= std::floor(_phase);
            double level = Envelope(_v.Volume, t, duration) * _v.Gain;
            if (_v.Tremolo.Depth > 0 && _v.Tremolo.Rate > 0)
                level *= 1.0 - _v.Tremolo.Depth * (0.5 + 0.5 * std::sin(TWO_PI * _v.Tremolo.Rate * tv));
            _mix[static_cast<size_t>(i)] += static_cast<float>(Wave() * level);
        }
    }

    double Wave() {
        switch (_v.Waveform) {
        case EnumSynthWaveform::Square:
            return _phase < _v.Duty ? 1.0 : -1.0;
        case EnumSynthWaveform::Triangle:
            return 1.0 - 4.0 * std::abs(_phase - 0.5);
        case EnumSynthWaveform::Saw:
            return 2.0 * _phase - 1.0;
        case EnumSynthWaveform::Noise: {
            // Each value is held for a sixteenth of a cycle, so 100 Hz noise changes about 1600
            // times a second.
            int step = static_cast<int>(_phase * NOISE_STEPS_PER_CYCLE);
            if (step != _noiseStep) {
                _noiseStep = step;
                _noise = _random.Range(-1.0f, 1.0f);
            }
            return _noise;
        }
        case EnumSynthWaveform::Sine:
        case EnumSynthWaveform::Undefined:
            break;
        }
        return std::sin(TWO_PI * _phase);
    }

    const Voice& _v;
    int _rate;
    Random _random;
    std::vector<float>& _mix;
    int64_t _start = 0;
    int64_t _end = 0;
    double _phase = 0;
    float _noise = 0;
    int _noiseStep = 0;
};

} // namespace

void SynthRenderer::RenderFloat(const SynthDescriptor& d, std::vector<float>& out) {
    int rate = d.SampleRate > 0 ? d.SampleRate : 44100;
    // At least one frame, so a descriptor without voices yields a single silent sample.
    int64_t total = std::max<int64_t>(1, std::llround(d.Length() * rate));
    out.assign(static_cast<size_t>(total), 0.0f);
    for (size_t i = 0; i < d.Voices.size(); ++i) {
        // Each layer its own noise, so adding a layer leaves the others' samples alone.
        VoiceRenderer(d.Voices[i], rate, d.Seed * 1000003u + i, out).Run();
    }
    // Clamped after all voices are added, so peaks that cancel out are not cut early; the 16-bit
    // conversion in Render relies on this range.
    for (float& s : out)
        s = std::clamp(s, -1.0f, 1.0f);
}

std::shared_ptr<AudioClip> SynthRenderer::Render(const SynthDescriptor& d, std::string name) {
    std::vector<float> mix;
    RenderFloat(d, mix);
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lrint(mix[i] * 32767.0f));
    return AudioClip::FromPcm(std::move(name), d.SampleRate > 0 ? d.SampleRate : 44100, 1,
                              std::move(samples));
}

} // namespace engine
