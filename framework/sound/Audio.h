#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioSpatialSettings.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
} // namespace engine

// One playing music, sound or UI sound: owns one audio player on its root object, loads its
// clip by name, fades its volume in and out and notices when it has stopped. Finished audios
// are parked by the sound module and played again for the next request of the same name.
class Audio : public std::enable_shared_from_this<Audio> {
public:
    enum class AudioType { Music = 0, Sound = 1, UISound = 2 };

    // _tempFadeSeconds when the current fade uses the audio's own fade times.
    static constexpr float NO_FADE = -1.0f;
    // A volume this close to its target has finished its fade.
    static constexpr float FADE_MARGIN = 0.01f;
    static constexpr const char* ADDRESSABLE_MISSING = "Addressable does not exist exception, path :";
    static constexpr const char* RESOURCE_MISSING = "Resource does not exist exception, path :";

    // A null or root-object source transform plays on the sound root, flat.
    Audio(AudioType audioType, std::string audioName, bool loop, bool persist, float volume,
          float fadeInSeconds, float fadeOutSeconds, engine::Transform* sourceTransform);
    // The player goes with the audio, so no orphan keeps playing.
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Loads the clip, plays it and reports it to the sound module; a missing clip logs and
    // drops the audio.
    static engine::Routine LoadAudioAssetAndPlay(std::shared_ptr<Audio> audio);

    // A parked audio takes over what a new request asks for before it plays again.
    void Reuse(AudioType audioType, bool loop, bool persist, float volume, float fadeInSeconds,
               float fadeOutSeconds);

    // From the start, fading to volume (the creation volume without one).
    void Play();
    void Play(float volume);
    // Fades out with FadeOutSeconds; the player stops once the volume is 0.
    void Stop();
    void Pause();
    void Resume();
    void SetVolume(float volume);
    void SetVolume(float volume, float fadeSeconds);
    void SetVolume(float volume, float fadeSeconds, float startVolume);
    void Set3DDistances(float min, float max);
    // One frame: the fade, the player's volume, the end of a stop or of the clip.
    void Update();

    // For the sound module: parking and scene loads.
    void DisablePlayer();
    void DestroyPlayer();

    int AudioId() const { return _audioId; }
    const std::string& AudioName() const { return _audioName; }
    AudioType Type() const { return _type; }
    engine::AudioSource* AudioSource() const;
    const std::shared_ptr<const engine::AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const engine::AudioClip> clip);
    engine::Transform* AudioRootTransform() const;

    bool IsPlaying() const { return _isPlaying; }
    bool Paused() const { return _paused; }
    bool Stopping() const { return _stopping; }
    bool Activated() const { return _activated; }
    bool Persist() const { return _persist; }
    void SetPersist(bool persist) { _persist = persist; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    float Volume() const { return _volume; }
    float FadeInSeconds() const { return _fadeInSeconds; }
    void SetFadeInSeconds(float seconds) { _fadeInSeconds = seconds; }
    float FadeOutSeconds() const { return _fadeOutSeconds; }
    void SetFadeOutSeconds(float seconds) { _fadeOutSeconds = seconds; }

    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    int Priority() const { return _priority; }
    void SetPriority(int priority);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    float StereoPan() const { return _stereoPan; }
    void SetStereoPan(float pan);
    float SpatialBlend() const { return _spatial.SpatialBlend; }
    void SetSpatialBlend(float blend);
    float ReverbZoneMix() const { return _spatial.ReverbZoneMix; }
    void SetReverbZoneMix(float mix);
    float DopplerLevel() const { return _spatial.DopplerLevel; }
    void SetDopplerLevel(float level);
    float Spread() const { return _spatial.Spread; }
    void SetSpread(float spread);
    engine::EnumAudioRolloffMode RolloffMode() const { return _spatial.RolloffMode; }
    void SetRolloffMode(engine::EnumAudioRolloffMode mode);
    float Min3DDistance() const { return _spatial.MinDistance; }
    void SetMin3DDistance(float distance);
    float Max3DDistance() const { return _spatial.MaxDistance; }
    void SetMax3DDistance(float distance);

private:
    void CreatePlayer();
    void ApplySettings();
    float CategoryVolume() const;

    static inline int _internalAudioId = 1;

    int _audioId = 0;
    std::string _audioName;
    AudioType _type = AudioType::Sound;
    engine::Ref<engine::AudioSource> _player;
    std::shared_ptr<const engine::AudioClip> _clip;
    engine::Ref<engine::SceneObject> _root;

    bool _isPlaying = false;
    bool _paused = false;
    bool _stopping = false;
    bool _activated = false;
    bool _persist = false;
    bool _loop = false;

    float _volume = 0.0f;
    float _targetVolume = 0.0f;
    float _initTargetVolume = 0.0f;
    float _onFadeStartVolume = 0.0f;
    float _fadeInterpolater = 0.0f;
    float _tempFadeSeconds = NO_FADE;
    float _fadeInSeconds = 0.0f;
    float _fadeOutSeconds = 0.0f;

    bool _mute = false;
    int _priority = 128;
    float _pitch = 1.0f;
    float _stereoPan = 0.0f;
    engine::AudioSpatialSettings _spatial;
};
