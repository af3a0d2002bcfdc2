#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Problem.h"

struct Mix_Chunk;

namespace engine {

// Plays voices on an audio device through SDL_mixer, one mixer channel per voice. Clips are
// turned into mixer chunks in the device's format the first time they play and kept with the
// clip. The mixer cannot change speed, so pitch is kept but not heard; positions are estimated
// from frame time.
class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // Opens the audio device; the problem says why there is none.
    Status Open();
    void Close();
    bool IsOpen() const { return _open; }

    const char* Name() const override { return "sdl_mixer"; }
    void EnsureVoices(int count) override;
    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetGain(int voice, float gain) override;
    void SetPan(int voice, float pan) override;
    void SetPitch(int voice, float pitch) override;
    bool IsPlaying(int voice) const override;
    double Position(int voice) const override;
    float Gain(int voice) const override;
    void Tick(double seconds) override;

    // The chunk for a clip in the open device's format, made on first use; null on failure.
    Mix_Chunk* ChunkFor(const AudioClip& clip);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip; // keeps the chunk alive while its channel plays
        double length = 0;
        double position = 0;
        float gain = 1;
        float pan = 0;
        float pitch = 1;
        bool loop = false;
        bool active = false;
        bool paused = false;
    };
    Voice* At(int voice);
    const Voice* At(int voice) const;

    bool _open = false;
    int _serial = 0;
    int _frequency = 0;
    uint16_t _format = 0;
    int _deviceChannels = 0;
    int _mixerChannels = 0;
    std::vector<Voice> _voices;
};

} // namespace engine
