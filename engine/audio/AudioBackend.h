#pragma once
#include <memory>

namespace engine {

class AudioClip;

// What plays the voices. A voice is a numbered slot (0..VoiceCount-1) that plays one clip at
// a time; the audio system hands slots to audio sources and tells the backend the effective
// state (gain after mute and listener volume, pause after the listener's pause).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* Name() const = 0;
    // Grows the number of voices to at least count; never shrinks.
    virtual void EnsureVoices(int count) = 0;
    // Starts the clip from its beginning on the voice, replacing what it played.
    virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // 0..1
    virtual void SetGain(int voice, float gain) = 0;
    // -1 (left) .. 1 (right)
    virtual void SetPan(int voice, float pan) = 0;
    // Playback speed; 1 is normal.
    virtual void SetPitch(int voice, float pitch) = 0;
    // True from Start until the clip ends (never, when looping) or Stop; paused voices still are.
    virtual bool IsPlaying(int voice) const = 0;
    // Seconds into the clip.
    virtual double Position(int voice) const = 0;
    // The gain last set, for checks.
    virtual float Gain(int voice) const = 0;
    // Once per frame with the frame's unscaled time.
    virtual void Tick(double seconds) = 0;
};

} // namespace engine
