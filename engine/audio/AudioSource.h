#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioPlayRequest.h"
#include "engine/audio/AudioSpatialSettings.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays one clip at a time on a voice of the audio system. Volume and mute are separate: the
// voice is heard at Volume() (times the listener's volume) whenever it is not muted, so
// unmuting restores the volume set before. A disabled source is stopped.
class AudioSource : public Component {
public:
    static constexpr const char* TYPE = "AudioSource";

    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // A different clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume); // clamped to 0..1, heard at once
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch); // clamped to 0..3
    float StereoPan() const { return _stereoPan; }
    void SetStereoPan(float pan); // -1..1
    // Takes effect from the next Play.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority < 0 ? 0 : (priority > 256 ? 256 : priority); }
    AudioSpatialSettings& Spatial() { return _spatial; }
    const AudioSpatialSettings& Spatial() const { return _spatial; }

    // From the start of the clip, with the settings above.
    void Play();
    // Sets every per-play setting from the request, then plays from the start.
    void Play(const AudioPlayRequest& request);
    void Pause();
    void UnPause();
    // Immediate; the position goes back to 0.
    void Stop();
    // False once a non-looping clip has ended, after Stop, and while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip.
    double Time() const;
    // The backend voice this source plays on; -1 before its first play.
    int VoiceIndex() const { return VoiceSystem() ? _voice : -1; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Fields: volume, pitch, loop, mute, playOnAwake, stereoPan, priority.
    void ReadFields(const FieldReader& fields) override;

private:
    friend class AudioSystem;
    // The system, when the voice this source holds is still one of its voices.
    AudioSystem* VoiceSystem() const;
    void ReleaseVoice();
    float EffectiveGain(const AudioSystem& system) const;
    void ApplyGain();
    void ApplyPause();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _stereoPan = 0.0f;
    int _priority = 128;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _paused = false;
    AudioSpatialSettings _spatial;
    int _voice = -1;
    uint32_t _voiceSerial = 0;
};

} // namespace engine
