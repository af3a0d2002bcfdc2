#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing, but keeps each voice's timeline: a voice advances by the frame time (times
// its pitch) unless paused, a non-looping voice ends when its clip's length is reached and a
// looping one wraps. Used headless, in tests, and when no audio device opens.
class NullAudioBackend : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    void EnsureVoices(int count) override;
    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetGain(int voice, float gain) override;
    void SetPan(int /*voice*/, float /*pan*/) override {}
    void SetPitch(int voice, float pitch) override;
    bool IsPlaying(int voice) const override;
    double Position(int voice) const override;
    float Gain(int voice) const override;
    void Tick(double seconds) override;

private:
    struct Voice {
        double length = 0;
        double position = 0;
        float gain = 0;
        float pitch = 1;
        bool loop = false;
        bool playing = false;
        bool paused = false;
    };
    Voice* At(int voice);
    const Voice* At(int voice) const;

    std::vector<Voice> _voices;
};

} // namespace engine
