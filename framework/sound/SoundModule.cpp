/*
 * Moves audios between one active list per category and a shared pool of finished ones. PlayAudio,
 * reached from the static play calls, first looks in the pool for the same clip name and otherwise
 * starts a loading routine; OnSoundLoadFinish then files the loaded audio under its category.
 * Update runs the active lists each frame and parks what has ended, which makes it available to
 * PlayAudio again. The volumes are static and take their start values from the saved mute switches
 * in InitModule, which must run before Update does anything.
 */
#include "framework/sound/SoundModule.h"

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/SoundTemplate.h"
#include "framework/core/ApplicationFocusMessage.h"
#include "framework/core/ApplicationPauseMessage.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/EngineModuleCenter.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/sound/SoundLoadFinishMessage.h"

SoundModule::SoundModule() = default;
SoundModule::~SoundModule() = default;

// Each of the three steps has its own guard, so a repeated call does only what is still needed.
// DeinitModule resets only the subscription flag, so a later call subscribes again but keeps the
// lists, volumes and duplicate settings as they are.
void SoundModule::InitModule() {
    if (!_initialized) {
        _musicAudio.Clear();
        _soundsAudio.Clear();
        _uiSoundsAudio.Clear();
        _audioPool.Clear();
        const bool musicMuted = ArchiveModule::Get<bool>(ArchiveCatalogueDefine::isMuteMusic, false);
        const bool soundMuted = ArchiveModule::Get<bool>(ArchiveCatalogueDefine::isMuteSound, false);
        _globalVolume = 1.0f;
        _globalMusicVolume = musicMuted ? 0.0f : 1.0f;
        _globalSoundsVolume = soundMuted ? 0.0f : 1.0f;
        // UI sounds have no saved switch of their own; they start from the sound one.
        _globalUISoundsVolume = _globalSoundsVolume;
        _ignoreDuplicateMusic = false;
        _ignoreDuplicateSounds = false;
        _ignoreDuplicateUISounds = false;
        _initialized = true;
    }
    if (!_audioRoot) {
        if (engine::SceneObject* root = engine::SceneObject::Create(AUDIO_ROOT_NAME)) {
            root->AddComponent<engine::AudioListener>();
            // Without this the root would go with its scene, and nothing here makes another until
            // InitModule runs again.
            engine::SceneObject::DontDestroyOnLoad(root);
            _audioRoot = root;
        } else {
            LogModule::Error("SoundModule: no world to hold \"AudioRoot\", nothing will play");
        }
    }
    if (!_subscribed) {
        EngineModuleCenter::AddMsgListener<ApplicationPauseMessage>(this,
                                                                    &SoundModule::OnReceiveApplicationPause);
        EngineModuleCenter::AddMsgListener<ApplicationFocusMessage>(this,
                                                                    &SoundModule::OnReceiveApplicationFocus);
        AddMsgListener<SoundLoadFinishMessage>(this, &SoundModule::OnSoundLoadFinish);
        _subscribed = true;
    }
}

// Takes back the three handlers InitModule added. The audio lists, the root and _initialized are
// left as they are.
void SoundModule::DeinitModule() {
    EngineModuleCenter::RemoveMsgListener<ApplicationPauseMessage>(this,
                                                                   &SoundModule::OnReceiveApplicationPause);
    EngineModuleCenter::RemoveMsgListener<ApplicationFocusMessage>(this,
                                                                   &SoundModule::OnReceiveApplicationFocus);
    RemoveMsgListener<SoundLoadFinishMessage>(this, &SoundModule::OnSoundLoadFinish);
    _subscribed = false;
}

void SoundModule::Update() {
    if (!_initialized)
        return;
    UpdateAudios(_musicAudio);
    UpdateAudios(_soundsAudio);
    UpdateAudios(_uiSoundsAudio);
}

// This is where a finished audio leaves its category, whether it ran out or was stopped. Paused()
// is checked as well as IsPlaying(), so that a paused audio keeps its place and ResumeByCatagory
// can still reach it.
void SoundModule::UpdateAudios(AudioMap& audios) {
    // The index advances past a removal too: the audio that moved into the freed place is
    // updated on the next frame.
    for (int i = 0; i < audios.Count(); ++i) {
        const std::shared_ptr<Audio>& audio = audios.GetDataByIndex(i);
        audio->Update();
        if (!audio->IsPlaying() && !audio->Paused()) {
            // A copy is needed because audio refers to a slot of this list: after Remove that slot
            // holds the next audio or lies past the end.
            std::shared_ptr<Audio> parked = audio;
            parked->DisablePlayer();
            _audioPool.Add(parked->AudioId(), parked);
            audios.Remove(parked->AudioId());
        }
    }
}

// Music started by id persists over scene loads, loops as its row says, and gives the music before
// it a fade of one second.
void SoundModule::PlayMusic(int id) {
    const SoundTemplate* row = id != 0 ? SoundConfig::GetDataByKey(id) : nullptr;
    if (SoundModule* self = Instance(); self && row)
        self->PlayAudio(AudioType::Music, row->Resource, FULL_VOLUME, row->IsLoop, true, 0.0f, 0.0f,
                        MUSIC_CHANGE_FADE_SECONDS, nullptr);
}

void SoundModule::PlaySound(int id) {
    const SoundTemplate* row = id != 0 ? SoundConfig::GetDataByKey(id) : nullptr;
    if (SoundModule* self = Instance(); self && row)
        self->PlayAudio(AudioType::Sound, row->Resource, FULL_VOLUME, row->IsLoop, false, 0.0f, 0.0f,
                        Audio::NO_FADE, nullptr);
}

// Works without a module instance, since the request goes straight to the load queue.
void SoundModule::RegisterToLoad(int id) {
    const SoundTemplate* row = id != 0 ? SoundConfig::GetDataByKey(id) : nullptr;
    if (row && !row->Resource.empty())
        AsyncLoadModule::RegisterLoadEvent(LoadRequest(row->Resource, EnumResourceType::AudioClip));
}

// The row's IsLoop is not used here: a UI sound is always requested without looping.
void SoundModule::PlayUISound(int id) {
    const SoundTemplate* row = id != 0 ? SoundConfig::GetDataByKey(id) : nullptr;
    if (SoundModule* self = Instance(); self && row)
        self->PlayAudio(AudioType::UISound, row->Resource, FULL_VOLUME, false, false, 0.0f, 0.0f,
                        Audio::NO_FADE, nullptr);
}

void SoundModule::PlayMusic(const std::string& audioName, float volume, bool loop, bool persist,
                            float fadeInSeconds, float fadeOutSeconds, float currentMusicFadeOutSeconds,
                            engine::Transform* /*sourceTransform*/) {
    if (SoundModule* self = Instance())
        self->PlayAudio(AudioType::Music, audioName, volume, loop, persist, fadeInSeconds, fadeOutSeconds,
                        currentMusicFadeOutSeconds, nullptr);
}

// Persist is passed as false, so OnSceneLoaded may drop the sound, unlike music played by id.
void SoundModule::PlaySound(const std::string& audioName, float volume, bool loop,
                            engine::Transform* sourceTransform) {
    if (SoundModule* self = Instance())
        self->PlayAudio(AudioType::Sound, audioName, volume, loop, false, 0.0f, 0.0f, Audio::NO_FADE,
                        sourceTransform);
}

void SoundModule::PlayUISound(const std::string& audioName, float volume) {
    if (SoundModule* self = Instance())
        self->PlayAudio(AudioType::UISound, audioName, volume, false, false, 0.0f, 0.0f, Audio::NO_FADE,
                        nullptr);
}

// Tries the cheapest source first: a parked audio of the same clip plays at once, and only without
// one is a new audio made and loaded. A new audio is in no list when this returns; it joins its
// category when its load message arrives.
void SoundModule::PlayAudio(AudioType audioType, const std::string& audioName, float volume, bool loop,
                            bool persist, float fadeInSeconds, float fadeOutSeconds,
                            float currentMusicFadeOutSeconds, engine::Transform* sourceTransform) {
    if (audioName.empty()) {
        LogModule::Debug("Audio Name is null");
        return;
    }
    // Has to come before the new audio enters the music list, or the stop would reach that one
    // too. The old music stays listed until the frame update parks it, so both can be in the list
    // during the change.
    if (audioType == AudioType::Music)
        StopAllAudioByType(AudioType::Music, currentMusicFadeOutSeconds);

    AudioMap& active = MapOf(audioType);
    for (int i = 0; i < _audioPool.Count(); ++i) {
        // Held by value, as removing the pool entry below drops the pool's share in the audio.
        std::shared_ptr<Audio> audio = _audioPool.GetDataByIndex(i);
        if (audio->AudioName() != audioName)
            continue;
        // An audio is in the pool or in an active list, not both; left in the pool, it could be
        // handed out again while it plays. Removing inside the loop does no harm because the
        // function returns right after.
        _audioPool.Remove(audio->AudioId());
        // A parked audio plays as the new request asks, whatever it played as before.
        audio->Reuse(audioType, loop, persist, volume, fadeInSeconds, fadeOutSeconds);
        active.Add(audio->AudioId(), audio);
        audio->Play();
        return;
    }

    // Compares clip names within the requested category only. Audios still loading are not seen,
    // since they are filed when their load ends.
    const bool ignoreDuplicate = audioType == AudioType::Music   ? _ignoreDuplicateMusic
                                 : audioType == AudioType::Sound ? _ignoreDuplicateSounds
                                                                 : _ignoreDuplicateUISounds;
    if (ignoreDuplicate) {
        for (int i = 0; i < active.Count(); ++i)
            if (active.GetDataByIndex(i)->AudioName() == audioName)
                return;
    }

    // Checked before the audio is built, because only the routine would own it and carry it
    // through loading.
    if (!CoroutineScript::Instance()) {
        LogModule::Error("SoundModule: no routine host, cannot load " + audioName);
        return;
    }
    auto audio = std::make_shared<Audio>(audioType, audioName, loop, persist, volume, fadeInSeconds,
                                         fadeOutSeconds, sourceTransform);
    // Ownership moves into the routine; nothing in this module holds the audio until
    // OnSoundLoadFinish takes a share.
    CoroutineScript::Run(Audio::LoadAudioAssetAndPlay(std::move(audio)), "LoadAudioAssetAndPlay");
}

// A fade above zero replaces each audio's own fade-out time; zero or less leaves that time in
// force. With 1.0, every audio of the category gets a one second fade. Nothing is removed here, so
// the list is stable while it is walked.
void SoundModule::StopAllAudioByType(AudioType type, float fadeOutSeconds) {
    AudioMap& audios = MapOf(type);
    for (int i = 0; i < audios.Count(); ++i) {
        const std::shared_ptr<Audio>& audio = audios.GetDataByIndex(i);
        if (fadeOutSeconds > 0.0f)
            audio->SetFadeOutSeconds(fadeOutSeconds);
        audio->Stop();
    }
}

// The volume doubles as the mute state that IsMusicMute reads. Unmuting sets full volume: a music
// volume of 0.4 becomes 0 when muted and 1 when unmuted.
void SoundModule::SetIsMusicMute(bool mute) {
    _globalMusicVolume = mute ? 0.0f : 1.0f;
    ArchiveModule::Set<bool>(ArchiveCatalogueDefine::isMuteMusic, mute);
}

// One saved switch drives both volumes, so they are set together before it is stored.
void SoundModule::SetIsSoundMute(bool mute) {
    _globalSoundsVolume = mute ? 0.0f : 1.0f;
    _globalUISoundsVolume = _globalSoundsVolume;
    ArchiveModule::Set<bool>(ArchiveCatalogueDefine::isMuteSound, mute);
}

void SoundModule::PauseByCatagory(AudioType type) {
    if (SoundModule* self = Instance()) {
        AudioMap& audios = self->MapOf(type);
        for (int i = 0; i < audios.Count(); ++i)
            audios.GetDataByIndex(i)->Pause();
    }
}

void SoundModule::ResumeByCatagory(AudioType type) {
    if (SoundModule* self = Instance()) {
        AudioMap& audios = self->MapOf(type);
        for (int i = 0; i < audios.Count(); ++i)
            audios.GetDataByIndex(i)->Resume();
    }
}

void SoundModule::StopByCatagory(AudioType type, float musicFadeOutSeconds) {
    if (SoundModule* self = Instance())
        self->StopAllAudioByType(type, musicFadeOutSeconds);
}

void SoundModule::PauseAll() {
    PauseByCatagory(AudioType::Music);
    PauseByCatagory(AudioType::Sound);
    PauseByCatagory(AudioType::UISound);
}

void SoundModule::ResumeAll() {
    ResumeByCatagory(AudioType::Music);
    ResumeByCatagory(AudioType::Sound);
    ResumeByCatagory(AudioType::UISound);
}

void SoundModule::StopAll(float musicFadeOutSeconds) {
    StopByCatagory(AudioType::Music, musicFadeOutSeconds);
    StopByCatagory(AudioType::Sound, Audio::NO_FADE);
    StopByCatagory(AudioType::UISound, Audio::NO_FADE);
}

// Only moves the audio between lists; starting it is left to the caller.
bool SoundModule::GetAudioFromPool(AudioType audioType, int audioID) {
    SoundModule* self = Instance();
    if (!self || !self->_audioPool.ContainsKey(audioID))
        return false;
    // The copy keeps the audio alive between leaving the pool and entering the active list.
    std::shared_ptr<Audio> audio = self->_audioPool.GetDataByKey(audioID);
    self->_audioPool.Remove(audioID);
    self->MapOf(audioType).Add(audioID, std::move(audio));
    return true;
}

engine::SceneObject* SoundModule::AudioRoot() {
    SoundModule* self = Instance();
    return self ? self->_audioRoot.Get() : nullptr;
}

// Reads the current statics, so a mute or volume change shows in the next call.
float SoundModule::CategoryVolume(AudioType type) {
    switch (type) {
    case AudioType::Music:
        return _globalMusicVolume;
    case AudioType::Sound:
        return _globalSoundsVolume;
    case AudioType::UISound:
        return _globalUISoundsVolume;
    }
    // Reached only by a value outside the three categories, which then counts as silent.
    return 0.0f;
}

// Points at the live list, not a snapshot, so its contents change as audios start, end or are
// dropped. Null without a module instance.
const AudioMap* SoundModule::ActiveAudios(AudioType type) {
    SoundModule* self = Instance();
    return self ? &self->MapOf(type) : nullptr;
}

const AudioMap* SoundModule::PooledAudios() {
    SoundModule* self = Instance();
    return self ? &self->_audioPool : nullptr;
}

// Any value other than music or sound gets the UI sound list, so there is always a list to refer
// to.
AudioMap& SoundModule::MapOf(AudioType type) {
    switch (type) {
    case AudioType::Music:
        return _musicAudio;
    case AudioType::Sound:
        return _soundsAudio;
    case AudioType::UISound:
        break;
    }
    return _uiSoundsAudio;
}

// Parked audios are covered too, since they can still hold a player from an earlier play.
void SoundModule::OnSceneLoaded() {
    DropSceneAudios(_musicAudio);
    DropSceneAudios(_soundsAudio);
    DropSceneAudios(_uiSoundsAudio);
    DropSceneAudios(_audioPool);
}

void SoundModule::DropSceneAudios(AudioMap& audios) {
    // The same index stepping as the frame update.
    for (int i = 0; i < audios.Count(); ++i) {
        std::shared_ptr<Audio> audio = audios.GetDataByIndex(i);
        // An audio that has not been activated stays listed even if it does not persist.
        if (audio->Persist() || !audio->Activated())
            continue;
        // The player is destroyed while the local copy still holds the audio; after Remove that
        // copy may be the last owner.
        audio->DestroyPlayer();
        audios.Remove(audio->AudioId());
    }
}

void SoundModule::OnReceiveApplicationPause(ApplicationPauseMessage* msg) {
    if (msg->PauseStatus)
        PauseAll();
    else
        ResumeAll();
}

void SoundModule::OnReceiveApplicationFocus(ApplicationFocusMessage* /*msg*/) {}

// The message carries a plain pointer, so shared_from_this is what gives the list its share of
// ownership. That requires an audio already held by a shared_ptr, as PlayAudio creates it.
void SoundModule::OnSoundLoadFinish(SoundLoadFinishMessage* msg) {
    if (!msg->Audio)
        return;
    ::Audio* audio = msg->Audio;
    // Filed by the audio's own type, which PlayAudio set when it made the audio. Add ignores an id
    // already listed, so a repeated message changes nothing.
    MapOf(audio->Type()).Add(audio->AudioId(), audio->shared_from_this());
}
