#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"
#include "framework/sound/Audio.h"
#include "framework/sound/AudioMap.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine
class ApplicationFocusMessage;
class ApplicationPauseMessage;
class SoundLoadFinishMessage;

// Plays music, sounds and UI sounds by sound-table id. Finished audios are parked and played
// again for the next request of the same clip; the two saved mute switches set the category
// volumes. Starting a music fades the previous one out.
class SoundModule : public SingletonModule<SoundModule> {
public:
    GAME_TYPE_KEY(SoundModule);
    using AudioType = Audio::AudioType;

    static constexpr const char* AUDIO_ROOT_NAME = "AudioRoot";
    static constexpr float MUSIC_CHANGE_FADE_SECONDS = 1.0f;
    // An audio's own volume; the category and global volumes scale it every frame, so a sound
    // started while muted is heard once unmuted.
    static constexpr float FULL_VOLUME = 1.0f;

    SoundModule();
    ~SoundModule() override;

    void InitModule() override;
    void DeinitModule() override;
    void Update() override;

    // By sound-table id; nothing for 0 or an id without a row.
    static void PlayMusic(int id);
    static void PlaySound(int id);
    // Queues the sound of that id (music or not) for the next asset batch, so that it is ready
    // before it first plays; an id of nothing is skipped.
    static void RegisterToLoad(int id);
    static void PlayUISound(int id);
    // By clip address. Music always plays on the sound root.
    static void PlayMusic(const std::string& audioName, float volume, bool loop, bool persist,
                          float fadeInSeconds, float fadeOutSeconds, float currentMusicFadeOutSeconds,
                          engine::Transform* sourceTransform);
    static void PlaySound(const std::string& audioName, float volume, bool loop,
                          engine::Transform* sourceTransform);
    static void PlayUISound(const std::string& audioName, float volume);

    static bool IsMusicMute() { return _globalMusicVolume <= 0.0f; }
    static void SetIsMusicMute(bool mute);
    // Sounds and UI sounds together.
    static bool IsSoundMute() { return _globalSoundsVolume <= 0.0f; }
    static void SetIsSoundMute(bool mute);

    static void PauseByCatagory(AudioType type);
    static void ResumeByCatagory(AudioType type);
    static void StopByCatagory(AudioType type, float musicFadeOutSeconds);
    static void PauseAll();
    static void ResumeAll();
    // Music with that fade, the others with their own.
    static void StopAll(float musicFadeOutSeconds);
    // Moves a parked audio into the category's active list; false when it is not parked.
    static bool GetAudioFromPool(AudioType audioType, int audioID);

    static engine::SceneObject* AudioRoot();
    static bool IgnoreDuplicateMusic() { return _ignoreDuplicateMusic; }
    static void SetIgnoreDuplicateMusic(bool ignore) { _ignoreDuplicateMusic = ignore; }
    static bool IgnoreDuplicateSounds() { return _ignoreDuplicateSounds; }
    static void SetIgnoreDuplicateSounds(bool ignore) { _ignoreDuplicateSounds = ignore; }
    static bool IgnoreDuplicateUISounds() { return _ignoreDuplicateUISounds; }
    static void SetIgnoreDuplicateUISounds(bool ignore) { _ignoreDuplicateUISounds = ignore; }
    static float GlobalVolume() { return _globalVolume; }
    static void SetGlobalVolume(float volume) { _globalVolume = volume; }
    static float GlobalMusicVolume() { return _globalMusicVolume; }
    static void SetGlobalMusicVolume(float volume) { _globalMusicVolume = volume; }
    static float GlobalSoundsVolume() { return _globalSoundsVolume; }
    static void SetGlobalSoundsVolume(float volume) { _globalSoundsVolume = volume; }
    static float GlobalUISoundsVolume() { return _globalUISoundsVolume; }
    static void SetGlobalUISoundsVolume(float volume) { _globalUISoundsVolume = volume; }
    // The volume of a category (music, sounds or UI sounds).
    static float CategoryVolume(AudioType type);

    // Read-only views, for checks: the active audios of a category and the parked ones.
    static const AudioMap* ActiveAudios(AudioType type);
    static const AudioMap* PooledAudios();

    // After a scene load: audios that do not persist and have played leave the lists with
    // their players.
    void OnSceneLoaded();

private:
    void PlayAudio(AudioType audioType, const std::string& audioName, float volume, bool loop, bool persist,
                   float fadeInSeconds, float fadeOutSeconds, float currentMusicFadeOutSeconds,
                   engine::Transform* sourceTransform);
    void StopAllAudioByType(AudioType type, float fadeOutSeconds);
    AudioMap& MapOf(AudioType type);
    void UpdateAudios(AudioMap& audios);
    void DropSceneAudios(AudioMap& audios);

    void OnReceiveApplicationPause(ApplicationPauseMessage* msg);
    void OnReceiveApplicationFocus(ApplicationFocusMessage* msg);
    void OnSoundLoadFinish(SoundLoadFinishMessage* msg);

    static inline bool _ignoreDuplicateMusic = false;
    static inline bool _ignoreDuplicateSounds = false;
    static inline bool _ignoreDuplicateUISounds = false;
    static inline float _globalVolume = 1.0f;
    static inline float _globalMusicVolume = 1.0f;
    static inline float _globalSoundsVolume = 1.0f;
    static inline float _globalUISoundsVolume = 1.0f;

    engine::Ref<engine::SceneObject> _audioRoot;
    AudioMap _musicAudio;
    AudioMap _soundsAudio;
    AudioMap _uiSoundsAudio;
    AudioMap _audioPool;
    bool _initialized = false;
    bool _subscribed = false;
};
