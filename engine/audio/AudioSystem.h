#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Application;
class AudioSource;

// The one audio backend of the process, the voices handed to audio sources, and the
// listener's volume and pause. Ticked once per frame at the start of the frame, so a clip
// that ended is seen as ended by that frame's updates.
class AudioSystem {
public:
    // Picks the backend (see WantsNullBackend; null as well when no device opens), hooks the
    // frame tick into the application and replaces any earlier system, as a service of the
    // application (so the device closes before SDL shuts down). Registers the audio
    // components, and the audio clip asset kind when the asset store is installed already.
    static AudioSystem* Install(Application& app);
    // Removes it from its application before the application goes (tests).
    static void Uninstall();
    static AudioSystem* Instance() { return _instance; }
    // Headless, SDL_AUDIODRIVER=dummy or the setting "audio.backend" = "null".
    static bool WantsNullBackend(bool headless);

    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioBackend& Backend() { return *_backend; }
    const AudioBackend& Backend() const { return *_backend; }
    // Tells systems apart, so a voice handed out by a replaced system is never used again.
    uint32_t Serial() const { return _serial; }
    void Tick(double seconds);

    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    bool AllPaused() const { return _allPaused; }
    void SetAllPaused(bool paused);

    // Voice slots, for audio sources.
    int AcquireVoice(AudioSource* owner);
    void ReleaseVoice(int voice, const AudioSource* owner);
    int VoicesInUse() const { return static_cast<int>(_owners.size() - _free.size()); }

private:
    AudioSystem(Application& app, std::unique_ptr<AudioBackend> backend);

    static inline AudioSystem* _instance = nullptr;
    Application* _app;
    int _phaseHandler = 0;
    std::unique_ptr<AudioBackend> _backend;
    uint32_t _serial = 0;
    float _masterVolume = 1.0f;
    bool _allPaused = false;
    std::vector<AudioSource*> _owners;
    std::vector<int> _free;
};

} // namespace engine
