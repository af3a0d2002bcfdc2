/*
 * Forwards volume and pause to the installed AudioSystem, looked up afresh on each call; with none
 * installed the setters do nothing and the getters report volume 1 and not paused.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::Volume() {
    AudioSystem* system = AudioSystem::Instance();
    return system ? system->MasterVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* system = AudioSystem::Instance())
        system->SetMasterVolume(volume);
}

bool AudioListener::IsPaused() {
    AudioSystem* system = AudioSystem::Instance();
    return system && system->AllPaused();
}

void AudioListener::SetPaused(bool paused) {
    if (AudioSystem* system = AudioSystem::Instance())
        system->SetAllPaused(paused);
}

} // namespace engine
