/*
 * Chooses a backend, hands out voice indices and applies the master volume and pause to the
 * sources holding them. _owners is indexed by voice and holds null for a free one, while _free
 * lists those indices for reuse; the two must stay in step. Sources call the backend directly with
 * their index, and the system calls back into them when a shared setting changes.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClipAssetKind.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr size_t RESERVED_VOICES = 64;
}

bool AudioSystem::WantsNullBackend(bool headless) {
    if (headless || Settings::GetString("audio.backend") == "null")
        return true;
    // getenv returns null for an unset variable, so the pointer is tested before a string is built
    // from it.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::string(driver) == "dummy";
}

AudioSystem* AudioSystem::Install(Application& app) {
    ComponentRegistry::Register<AudioSource>();
    ComponentRegistry::Register<AudioListener>();
    if (AssetStore* store = AssetStore::Instance())
        RegisterAudioClipAssetKind(*store);
    // The old device closes before a new one opens.
    Uninstall();
    std::unique_ptr<AudioBackend> backend;
    if (!WantsNullBackend(app.IsHeadless())) {
        auto mixer = std::make_unique<SdlMixerBackend>();
        if (Status opened = mixer->Open(); opened)
            backend = std::move(mixer);
        else
            Log::Warning("no sound: " + opened.Error().Text());
    }
    // Reached with no backend either because the null one was wanted or because the mixer failed
    // to open; callers therefore get a working system in both cases.
    if (!backend)
        backend = std::make_unique<NullAudioBackend>();
    AudioSystem& system = app.AddService(std::unique_ptr<AudioSystem>(new AudioSystem(app, std::move(backend))));
    Log::Info(std::string("audio backend: ") + system.Backend().Name());
    return &system;
}

void AudioSystem::Uninstall() {
    if (_instance)
        _instance->_app->RemoveService<AudioSystem>();
}

AudioSystem::AudioSystem(Application& app, std::unique_ptr<AudioBackend> backend)
    : _app(&app), _backend(std::move(backend)) {
    // Counts up from 1 across all systems, so a source's initial serial of 0 does not match the
    // first one.
    static uint32_t serial = 0;
    _serial = ++serial;
    _owners.reserve(RESERVED_VOICES);
    _free.reserve(RESERVED_VOICES);
    _phaseHandler = app.AddPhaseHandler(FramePhase::Input, [this] { Tick(Time::UnscaledDeltaTime()); });
    _instance = this;
}

AudioSystem::~AudioSystem() {
    // The handler captures this, so it must be removed before the object is gone.
    _app->RemoveHandler(_phaseHandler);
    // Clears the pointer only if it still refers to this system, leaving a newer one in place.
    if (_instance == this)
        _instance = nullptr;
}

void AudioSystem::Tick(double seconds) {
    _backend->Tick(seconds);
}

void AudioSystem::SetMasterVolume(float volume) {
    // Stored before the loop because ApplyGain reads it back through MasterVolume.
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    for (AudioSource* s : _owners)
        if (s)
            s->ApplyGain();
}

void AudioSystem::SetAllPaused(bool paused) {
    if (_allPaused == paused)
        return;
    // Set before the loop, as ApplyPause combines this flag with each source's own pause. Lifting
    // it leaves individually paused sources paused.
    _allPaused = paused;
    for (AudioSource* s : _owners)
        if (s)
            s->ApplyPause();
}

// The most recently freed index is reused first. Otherwise a slot is appended: with three owners
// and none free, the backend is asked for four voices and the result is 3.
int AudioSystem::AcquireVoice(AudioSource* owner) {
    if (!_free.empty()) {
        int voice = _free.back();
        _free.pop_back();
        _owners[static_cast<size_t>(voice)] = owner;
        return voice;
    }
    _owners.push_back(owner);
    // Keeps the free list from growing while a source is released later.
    if (_free.capacity() < _owners.size())
        _free.reserve(_owners.capacity());
    _backend->EnsureVoices(static_cast<int>(_owners.size()));
    return static_cast<int>(_owners.size()) - 1;
}

// The owner must match, so a second release or one from a source that no longer holds the voice is
// ignored. Without that, an index could enter _free twice and be given to two sources.
void AudioSystem::ReleaseVoice(int voice, const AudioSource* owner) {
    if (voice < 0 || voice >= static_cast<int>(_owners.size()) ||
        _owners[static_cast<size_t>(voice)] != owner)
        return;
    // Silences the voice before it becomes available to another source.
    _backend->Stop(voice);
    _owners[static_cast<size_t>(voice)] = nullptr;
    _free.push_back(voice);
}

} // namespace engine
