/*
 * Keeps the sound player pointer from becoming null, since PlaySound calls it without a check.
 */
#include "battle/animation/AnimationCueHooks.h"

#include "framework/sound/SoundModule.h"

void AnimationCueHooks::SetSoundPlayer(SoundPlayer player) {
    // Passing null brings back the sound module's player.
    _soundPlayer = player ? player : &AnimationCueHooks::PlayWithSoundModule;
}

void AnimationCueHooks::Reset() {
    _effectSpawner = nullptr;
    _pausedQuery = nullptr;
    _soundPlayer = &AnimationCueHooks::PlayWithSoundModule;
}

void AnimationCueHooks::PlayWithSoundModule(int soundID) {
    SoundModule::PlaySound(soundID);
}
