/*
 * Simulates playback by arithmetic alone. Start records the clip's length on a voice, Tick moves
 * the position forward, and the queries read that state back. Time passes only through Tick, so
 * results depend on the steps fed in and not on a real clock. Calls for an unknown voice do
 * nothing or return zero values.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// Frame steps are sums of 1/60 s; a clip ends when its length is reached within this much.
constexpr double END_TOLERANCE = 1e-6;
} // namespace

// The pointer goes into _voices, so it must not be kept across EnsureVoices, which can move the
// storage.
NullAudioBackend::Voice* NullAudioBackend::At(int voice) {
    return voice >= 0 && voice < static_cast<int>(_voices.size()) ? &_voices[static_cast<size_t>(voice)]
                                                                  : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::At(int voice) const {
    return voice >= 0 && voice < static_cast<int>(_voices.size()) ? &_voices[static_cast<size_t>(voice)]
                                                                  : nullptr;
}

void NullAudioBackend::EnsureVoices(int count) {
    // Only ever grows, so existing indices and their state survive.
    if (count > static_cast<int>(_voices.size()))
        _voices.resize(static_cast<size_t>(count));
}

void NullAudioBackend::Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) {
    Voice* v = At(voice);
    if (!v)
        return;
    // Pitch is the one setting saved from the reset, because the source sets it before calling
    // Start. The pause flag is cleared with the rest.
    float pitch = v->pitch;
    *v = Voice();
    v->pitch = pitch;
    v->length = clip ? clip->Length() : 0.0;
    v->loop = loop;
    v->gain = gain;
    // Without a clip the voice stays idle. An empty clip does count as playing until the next
    // unpaused Tick.
    v->playing = clip != nullptr;
}

void NullAudioBackend::Stop(int voice) {
    if (Voice* v = At(voice)) {
        v->playing = false;
        v->paused = false;
        v->position = 0;
    }
}

void NullAudioBackend::SetPaused(int voice, bool paused) {
    if (Voice* v = At(voice))
        v->paused = paused;
}

void NullAudioBackend::SetGain(int voice, float gain) {
    if (Voice* v = At(voice))
        v->gain = gain;
}

void NullAudioBackend::SetPitch(int voice, float pitch) {
    if (Voice* v = At(voice))
        v->pitch = pitch;
}

bool NullAudioBackend::IsPlaying(int voice) const {
    const Voice* v = At(voice);
    return v && v->playing;
}

double NullAudioBackend::Position(int voice) const {
    const Voice* v = At(voice);
    return v ? v->position : 0.0;
}

float NullAudioBackend::Gain(int voice) const {
    const Voice* v = At(voice);
    return v ? v->gain : 0.0f;
}

void NullAudioBackend::Tick(double seconds) {
    for (Voice& v : _voices) {
        if (!v.playing || v.paused)
            continue;
        // At pitch 2 a step of 0.5 s advances 1 s; at pitch 0 the position stands still.
        v.position += seconds * v.pitch;
        // Sixty steps of 1/60 s may add up to slightly less than 1; the tolerance still ends a
        // one-second clip on the sixtieth.
        if (v.position + END_TOLERANCE < v.length)
            continue;
        if (!v.loop) {
            v.playing = false;
            v.position = 0;
        } else if (v.length > 0) {
            // Keeps the overshoot: 2.1 s into a 2 s loop becomes 0.1 s.
            v.position = std::fmod(v.position, v.length);
            // A position just short of the length passes the tolerance test but is unchanged by
            // fmod, so it is moved to 0 here instead of counting as a loop end again next step.
            if (v.length - v.position <= END_TOLERANCE)
                v.position = 0;
        } else {
            // A looping clip of zero length keeps playing at 0; fmod with a zero divisor would
            // give NaN.
            v.position = 0;
        }
    }
}

} // namespace engine
