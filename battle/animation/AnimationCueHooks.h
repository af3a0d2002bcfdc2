#pragma once
#include "battle/animation/IEffectSpawner.h"

// How the animation tracks reach the rest of the battle: the effects, the sounds and the
// battle's clock. Plain function pointers, so that nothing is captured per cue.
class AnimationCueHooks {
public:
    using PausedQuery = bool (*)();
    using SoundPlayer = void (*)(int soundID);

    // Without a spawner, effect cues are passed over.
    static void SetEffectSpawner(IEffectSpawner* spawner) { _effectSpawner = spawner; }
    static IEffectSpawner* EffectSpawner() { return _effectSpawner; }

    // True while the battle's clock stands still; tracks and their cues do not advance then.
    // Without one the clock always runs.
    static void SetPausedQuery(PausedQuery query) { _pausedQuery = query; }
    static bool IsPaused() { return _pausedQuery && _pausedQuery(); }

    // The sound module's PlaySound unless replaced.
    static void SetSoundPlayer(SoundPlayer player);
    static void PlaySound(int soundID) { _soundPlayer(soundID); }

    // Back to no spawner, a running clock and the sound module.
    static void Reset();

private:
    static void PlayWithSoundModule(int soundID);

    static inline IEffectSpawner* _effectSpawner = nullptr;
    static inline PausedQuery _pausedQuery = nullptr;
    static inline SoundPlayer _soundPlayer = &AnimationCueHooks::PlayWithSoundModule;
};
