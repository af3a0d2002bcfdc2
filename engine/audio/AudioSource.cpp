/*
 * Drives one backend voice from the settings stored on the component. The first successful Play
 * borrows a voice from the AudioSystem, and the source keeps it through stops and replays until
 * ReleaseVoice. Setters store their value first and push it to the backend only if VoiceSystem
 * confirms the voice is still valid, so settings made earlier are kept for the next Play. The
 * source's own pause and the system-wide pause are combined on the way to the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
std::string OwnerName(const AudioSource& s) {
    return s.GetSceneObject() ? s.GetSceneObject()->Name() : std::string("(no object)");
}
} // namespace

// Covers a source that goes away without OnDestroy; after OnDestroy the voice is already -1 and
// this does nothing.
AudioSource::~AudioSource() {
    ReleaseVoice();
}

// A voice index means something only within the system that issued it. If voice 3 came from serial
// 1 and the current system has serial 2, this returns null, so index 3 is not used on the new
// system, where it may belong to another source.
AudioSystem* AudioSource::VoiceSystem() const {
    AudioSystem* system = AudioSystem::Instance();
    return system && _voice >= 0 && system->Serial() == _voiceSerial ? system : nullptr;
}

// The index is forgotten even when its system is gone, so the next Play acquires a new one.
void AudioSource::ReleaseVoice() {
    if (AudioSystem* system = VoiceSystem())
        system->ReleaseVoice(_voice, this);
    _voice = -1;
    _paused = false;
}

// A volume of 0.5 under a master volume of 0.4 gives 0.2. Mute overrides the result without
// touching _volume.
float AudioSource::EffectiveGain(const AudioSystem& system) const {
    return _mute ? 0.0f : _volume * system.MasterVolume();
}

void AudioSource::ApplyGain() {
    if (AudioSystem* system = VoiceSystem())
        system->Backend().SetGain(_voice, EffectiveGain(*system));
}

void AudioSource::ApplyPause() {
    if (AudioSystem* system = VoiceSystem())
        system->Backend().SetPaused(_voice, _paused || system->AllPaused());
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip)
        return;
    // Must come before the assignment: the voice is still playing the old clip. Setting the same
    // clip again returns above and leaves playback running.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.0f, 3.0f);
    if (AudioSystem* system = VoiceSystem())
        system->Backend().SetPitch(_voice, _pitch);
}

void AudioSource::SetStereoPan(float pan) {
    _stereoPan = std::clamp(pan, -1.0f, 1.0f);
    if (AudioSystem* system = VoiceSystem())
        system->Backend().SetPan(_voice, _stereoPan);
}

void AudioSource::Play() {
    AudioSystem* system = AudioSystem::Instance();
    if (!system) {
        Log::Warning("audio source on " + OwnerName(*this) + ": no audio system, nothing plays");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio source on " + OwnerName(*this) + " is disabled and cannot play");
        return;
    }
    if (!_clip) {
        Log::Debug("audio source on " + OwnerName(*this) + " has no clip to play");
        return;
    }
    // A voice from an earlier play is reused, so replaying restarts the sound instead of layering
    // a second one.
    if (!VoiceSystem()) {
        _voice = system->AcquireVoice(this);
        _voiceSerial = system->Serial();
    }
    _paused = false;
    AudioBackend& backend = system->Backend();
    // Pitch goes in before Start because the null backend carries it over when it resets the
    // voice.
    backend.SetPitch(_voice, _pitch);
    backend.SetPan(_voice, _stereoPan);
    backend.Start(_voice, _clip, _loop, EffectiveGain(*system));
    // Has to follow Start, which clears the voice's pause. During a system-wide pause the sound is
    // thus started but held at its beginning.
    backend.SetPaused(_voice, system->AllPaused());
}

void AudioSource::Play(const AudioPlayRequest& request) {
    // Stops the previous sound, if the clip differs, before its settings are overwritten. The
    // fields below are then written directly, since Play sends them to the backend together.
    SetClip(request.Clip);
    _volume = std::clamp(request.Volume, 0.0f, 1.0f);
    _pitch = std::clamp(request.Pitch, 0.0f, 3.0f);
    _loop = request.Loop;
    _mute = request.Mute;
    _stereoPan = std::clamp(request.StereoPan, -1.0f, 1.0f);
    Play();
}

void AudioSource::Pause() {
    AudioSystem* system = VoiceSystem();
    // Pausing an idle source is ignored, so a sound started later is not held by an old pause.
    if (!system || _paused || !system->Backend().IsPlaying(_voice))
        return;
    _paused = true;
    system->Backend().SetPaused(_voice, true);
}

void AudioSource::UnPause() {
    if (!_paused)
        return;
    _paused = false;
    // Goes through ApplyPause rather than clearing the backend's pause, so the voice stays held
    // while the whole system is paused.
    ApplyPause();
}

void AudioSource::Stop() {
    _paused = false;
    if (AudioSystem* system = VoiceSystem())
        system->Backend().Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = VoiceSystem();
    return system && !_paused && system->Backend().IsPlaying(_voice);
}

bool AudioSource::IsPaused() const {
    AudioSystem* system = VoiceSystem();
    // Works because the backends still report a paused voice as playing; a stopped or finished one
    // is neither playing nor paused.
    return system && _paused && system->Backend().IsPlaying(_voice);
}

double AudioSource::Time() const {
    AudioSystem* system = VoiceSystem();
    return system ? system->Backend().Position(_voice) : 0.0;
}

void AudioSource::OnEnable() {
    // Each call starts the clip from the beginning, so enabling the source again replays it.
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    ReleaseVoice();
}

void AudioSource::ReadFields(const FieldReader& fields) {
    // Locals take the values so that the setters can clamp them: a "volume" of 1.5 is stored as 1.
    // A field that is not read leaves its setting alone.
    float volume = _volume, pitch = _pitch, pan = _stereoPan;
    int priority = _priority;
    if (fields.Read("volume", volume))
        SetVolume(volume);
    if (fields.Read("pitch", pitch))
        SetPitch(pitch);
    if (fields.Read("stereoPan", pan))
        SetStereoPan(pan);
    if (fields.Read("priority", priority))
        SetPriority(priority);
    fields.Read("loop", _loop);
    fields.Read("mute", _mute);
    fields.Read("playOnAwake", _playOnAwake);
}

} // namespace engine
