/*
 * Plays one named sound through an engine audio source and fades its volume frame by frame.
 * LoadAudioAssetAndPlay fetches the clip, starts it and announces the audio to the sound module.
 * Play, Stop and SetVolume only set a target and a fade start; Update moves the volume there, so
 * it must run each frame for a fade to advance or a stop to finish. Settings live in this object
 * and are pushed to the player, which lets a destroyed player be rebuilt by the next Play.
 */
#include "framework/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/LogModule.h"
#include "framework/sound/AudioAssetLoadDefine.h"
#include "framework/sound/SoundLoadFinishMessage.h"
#include "framework/sound/SoundModule.h"

namespace {
// Float frame steps summed over a fade can end a hair short of its duration.
constexpr float FADE_END_SLACK = 1e-4f;
} // namespace

// Ids count up from 1 in order of construction. No player is made yet; the first Play does that.
Audio::Audio(AudioType audioType, std::string audioName, bool loop, bool persist, float volume,
             float fadeInSeconds, float fadeOutSeconds, engine::Transform* sourceTransform)
    : _audioId(_internalAudioId++), _audioName(std::move(audioName)), _type(audioType), _persist(persist),
      _loop(loop), _targetVolume(volume), _initTargetVolume(volume), _fadeInSeconds(fadeInSeconds),
      _fadeOutSeconds(fadeOutSeconds) {
    engine::SceneObject* soundRoot = SoundModule::AudioRoot();
    engine::SceneObject* given = sourceTransform ? sourceTransform->GetSceneObject() : nullptr;
    _root = given ? given : soundRoot;
    // Only a sound placed on an object of its own is positional.
    if (given && given != soundRoot)
        _spatial.SpatialBlend = 1.0f;
}

Audio::~Audio() {
    DestroyPlayer();
}

// The shared pointer is taken by value so the coroutine keeps the audio, and the name it refers
// to, alive across the wait.
engine::Routine Audio::LoadAudioAssetAndPlay(std::shared_ptr<Audio> audio) {
    std::shared_ptr<const engine::AudioClip> clip;
    const std::string& name = audio->AudioName();
    switch (AudioAssetLoadDefine::LoadType) {
    case EnumAssetLoadType::Addressable: {
        engine::AssetHandle<engine::AudioClip> handle;
        if (engine::AssetStore* store = engine::AssetStore::Instance())
            handle = store->LoadAsync<engine::AudioClip>(name);
        co_await handle;
        clip = handle.Result();
        if (!clip) {
            LogModule::Error(std::string(ADDRESSABLE_MISSING) + name);
            co_return;
        }
        break;
    }
    case EnumAssetLoadType::Resource:
        clip = engine::ResourceStore::Load<engine::AudioClip>(name);
        if (!clip) {
            LogModule::Error(std::string(RESOURCE_MISSING) + name);
            co_return;
        }
        break;
    case EnumAssetLoadType::Undefined:
        LogModule::Error("AudioAssetLoadDefine: no load type set, cannot load " + name);
        co_return;
    }
    // The clip goes in before Play, which passes it to the player.
    audio->SetClip(std::move(clip));
    audio->Play();
    SoundLoadFinishMessage* msg = GameMessagePool::Get<SoundLoadFinishMessage>();
    if (!msg) {
        LogModule::Error("SoundLoadFinishMessage: no message pool, " + name + " plays untracked");
        co_return;
    }
    // The message carries a raw pointer; the coroutine's shared pointer keeps the audio alive
    // until the dispatch returns.
    msg->Assemble(audio.get());
    SoundModule::DispatchMsg(msg);
}

// Id, name, root, clip and spatial settings stay as they were. The volume goes to
// _initTargetVolume, which Play() without an argument reads.
void Audio::Reuse(AudioType audioType, bool loop, bool persist, float volume, float fadeInSeconds,
                  float fadeOutSeconds) {
    _type = audioType;
    _loop = loop;
    _persist = persist;
    _initTargetVolume = volume;
    _fadeInSeconds = fadeInSeconds;
    _fadeOutSeconds = fadeOutSeconds;
    // Drops a fade time left from the previous use.
    _tempFadeSeconds = NO_FADE;
}

void Audio::Play() {
    Play(_initTargetVolume);
}

void Audio::Play(float volume) {
    if (!_player)
        CreatePlayer();
    if (engine::AudioSource* player = _player.Get()) {
        // Undoes DisablePlayer, which parking may have called.
        player->SetEnabled(true);
        player->SetClip(_clip);
        player->SetLoop(_loop);
        player->Play();
    }
    _isPlaying = true;
    _paused = false;
    // A replay is a fresh start, not the tail of an earlier stop.
    _stopping = false;
    _fadeInterpolater = 0.0f;
    _targetVolume = volume;
    // The fade begins at the current volume: 0 for a new audio or one whose stop has finished.
    _onFadeStartVolume = _volume;
}

// Starts the fade; Update stops the player. An audio already at volume 0 stops on the next Update.
void Audio::Stop() {
    _fadeInterpolater = 0.0f;
    _targetVolume = 0.0f;
    _onFadeStartVolume = _volume;
    _stopping = true;
}

void Audio::Pause() {
    if (engine::AudioSource* player = _player.Get())
        player->Pause();
    _paused = true;
}

void Audio::Resume() {
    if (engine::AudioSource* player = _player.Get())
        player->UnPause();
    _paused = false;
}

void Audio::SetVolume(float volume) {
    const float previous = _targetVolume;
    // A request of 1.4 becomes 1.0, and one of -0.2 becomes 0.
    _targetVolume = std::clamp(volume, 0.0f, 1.0f);
    _fadeInterpolater = 0.0f;
    _onFadeStartVolume = _volume;
    _tempFadeSeconds = _targetVolume > previous ? _fadeOutSeconds : _fadeInSeconds;
}

void Audio::SetVolume(float volume, float fadeSeconds) {
    SetVolume(volume);
    // Set after the call above, which writes its own fade time. Passing NO_FADE leaves the choice
    // to Update.
    _tempFadeSeconds = fadeSeconds;
}

void Audio::SetVolume(float volume, float fadeSeconds, float startVolume) {
    SetVolume(volume, fadeSeconds);
    // Must come last, because the inner call resets the start to the current volume.
    _onFadeStartVolume = startVolume;
}

void Audio::Set3DDistances(float min, float max) {
    _spatial.MinDistance = min;
    _spatial.MaxDistance = max;
    ApplySettings();
}

void Audio::Update() {
    engine::AudioSource* player = _player.Get();
    if (!player) {
        LogModule::Debug("AudioSource is null");
        return;
    }
    if (!_clip) {
        LogModule::Debug("Audio Clip is null");
        return;
    }
    // Reached once both player and clip exist; nothing in this class clears it again.
    _activated = true;

    if (std::fabs(_volume - _targetVolume) > FADE_MARGIN) {
        // Unscaled time keeps fades running while game time is slowed or stopped.
        _fadeInterpolater += engine::Time::UnscaledDeltaTime();
        // An explicit fade time wins; otherwise the direction decides, with falling volume using
        // the fade-out time.
        float duration = _tempFadeSeconds != NO_FADE ? _tempFadeSeconds
                         : _volume > _targetVolume   ? _fadeOutSeconds
                                                     : _fadeInSeconds;
        // Fading from 0 to 0.8 over 2 seconds, 0.5 seconds in, t is 0.25 and the volume 0.2. A
        // duration of 0 gives t = 1, a jump to the target.
        float t = duration > 0.0f ? std::clamp(_fadeInterpolater / duration, 0.0f, 1.0f) : 1.0f;
        if (t >= 1.0f - FADE_END_SLACK)
            _volume = _targetVolume;
        else
            _volume = _onFadeStartVolume + (_targetVolume - _onFadeStartVolume) * t;
    } else if (_tempFadeSeconds != NO_FADE) {
        // Runs on a frame that starts at the target, so the override lasts for its whole fade and
        // not into the next.
        _tempFadeSeconds = NO_FADE;
    }
    // Within the margin the fade is over: land on the target, so a fade to silence really
    // reaches 0 and its voice stops.
    if (std::fabs(_volume - _targetVolume) <= FADE_MARGIN)
        _volume = _targetVolume;

    // The factors multiply: 0.8 with category 0.5 and global 0.5 plays at 0.2. _volume stays free
    // of them, so a changed level is heard on the next frame without disturbing the fade.
    player->SetVolume(_volume * CategoryVolume() * SoundModule::GlobalVolume());

    // Both conditions are needed: SetVolume(0) silences the audio but leaves it running, while
    // Stop ends it. The exact comparison works because the volume was set to its target above.
    if (_volume == 0.0f && _stopping) {
        player->Stop();
        _stopping = false;
        _isPlaying = false;
        _paused = false;
    }
    // Also notices a clip that ran out by itself.
    const bool playing = player->IsPlaying();
    if (playing != _isPlaying)
        _isPlaying = playing;
}

void Audio::DisablePlayer() {
    if (engine::AudioSource* player = _player.Get())
        player->SetEnabled(false);
}

void Audio::DestroyPlayer() {
    if (engine::AudioSource* player = _player.Get())
        engine::SceneObject::Destroy(player);
    // With the reference cleared, the next Play builds a new player from the stored settings.
    _player.Reset();
}

// Without a player the clip is just kept; CreatePlayer passes it on.
void Audio::SetClip(std::shared_ptr<const engine::AudioClip> clip) {
    _clip = std::move(clip);
    if (engine::AudioSource* player = _player.Get())
        player->SetClip(_clip);
}

engine::AudioSource* Audio::AudioSource() const {
    return _player.Get();
}

engine::Transform* Audio::AudioRootTransform() const {
    engine::SceneObject* root = _root.Get();
    return root ? &root->GetTransform() : nullptr;
}

void Audio::SetLoop(bool loop) {
    // Set on the player directly, since ApplySettings does not carry the loop flag.
    _loop = loop;
    if (engine::AudioSource* player = _player.Get())
        player->SetLoop(loop);
}

// Like the setters below, stores the value first and then pushes the whole set; without a player
// it waits for CreatePlayer.
void Audio::SetMute(bool mute) {
    _mute = mute;
    ApplySettings();
}

void Audio::SetPriority(int priority) {
    _priority = priority;
    ApplySettings();
}

void Audio::SetPitch(float pitch) {
    _pitch = pitch;
    ApplySettings();
}

void Audio::SetStereoPan(float pan) {
    _stereoPan = pan;
    ApplySettings();
}

// Replaces the blend of 1 that the constructor gives a sound placed on its own object.
void Audio::SetSpatialBlend(float blend) {
    _spatial.SpatialBlend = blend;
    ApplySettings();
}

void Audio::SetReverbZoneMix(float mix) {
    _spatial.ReverbZoneMix = mix;
    ApplySettings();
}

void Audio::SetDopplerLevel(float level) {
    _spatial.DopplerLevel = level;
    ApplySettings();
}

void Audio::SetSpread(float spread) {
    _spatial.Spread = spread;
    ApplySettings();
}

void Audio::SetRolloffMode(engine::EnumAudioRolloffMode mode) {
    _spatial.RolloffMode = mode;
    ApplySettings();
}

void Audio::SetMin3DDistance(float distance) {
    _spatial.MinDistance = distance;
    ApplySettings();
}

void Audio::SetMax3DDistance(float distance) {
    _spatial.MaxDistance = distance;
    ApplySettings();
}

// Call only when there is no player, or a second source would be added to the root. With the root
// gone, no player is made.
void Audio::CreatePlayer() {
    engine::SceneObject* root = _root.Get();
    if (!root)
        return;
    engine::AudioSource* player = root->AddComponent<engine::AudioSource>();
    if (!player)
        return;
    player->SetPlayOnAwake(false);
    // Assigned before ApplySettings, which reaches the player through this reference.
    _player = player;
    player->SetClip(_clip);
    player->SetLoop(_loop);
    // Starts at the fade's current volume, so a new audio is silent until Update raises it.
    player->SetVolume(_volume);
    ApplySettings();
}

void Audio::ApplySettings() {
    engine::AudioSource* player = _player.Get();
    if (!player)
        return;
    player->SetMute(_mute);
    player->SetPriority(_priority);
    player->SetPitch(_pitch);
    player->SetStereoPan(_stereoPan);
    // The spatial block is assigned whole, so values changed directly on the player are
    // overwritten by the next setter.
    player->Spatial() = _spatial;
}

float Audio::CategoryVolume() const {
    return SoundModule::CategoryVolume(_type);
}
