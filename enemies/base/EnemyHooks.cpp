/*
 * Routes sound and cut-scene requests through one shared table of function pointers; without a
 * hook a sound still plays, a cut-scene is skipped.
 */
#include "enemies/base/EnemyHooks.h"

#include "framework/sound/SoundModule.h"

EnemyHooks& EnemyHooks::Current() {
    static EnemyHooks current;
    return current;
}

void EnemyHooks::Sound(int soundId) {
    if (soundId == 0)
        return;
    if (Current().PlaySound)
        Current().PlaySound(soundId);
    else
        SoundModule::PlaySound(soundId);
}

void EnemyHooks::CutScene(int cutSceneId) {
    if (cutSceneId != 0 && Current().PlayCutScene)
        Current().PlayCutScene(cutSceneId);
}
