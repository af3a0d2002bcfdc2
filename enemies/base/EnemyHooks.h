#pragma once

// What the enemies ask of parts of the game they do not own. Sounds go to the sound module and
// cut-scenes to the cut-scene player installed by the battle; a test may listen instead.
struct EnemyHooks {
    void (*PlaySound)(int soundId) = nullptr;
    void (*PlayCutScene)(int cutSceneId) = nullptr;

    static void Install(const EnemyHooks& hooks) { Current() = hooks; }
    static void Reset() { Current() = {}; }

    // Id 0 plays nothing.
    static void Sound(int soundId);
    static void CutScene(int cutSceneId);

private:
    static EnemyHooks& Current();
};
