#pragma once

// Loads ahead what an enemy kind needs before a level starts.
class SpawnEnemyHelper {
public:
    // Asked to load a battle cut-scene's assets ahead; the cut-scene module fills it in.
    using CutScenePreloader = void (*)(int cutSceneID);

    // Registers the enemy row's template, its skills, buffs, death effect, animations and
    // cut-scenes, then its siblings in list order, for the next load batch. Each enemy is
    // followed once per preload, so siblings that list each other end. Nothing for id 0 or no row.
    static void RegisterToLoad(int enemyID);

    static void SetCutScenePreloader(CutScenePreloader preloader) { _cutScenePreloader = preloader; }

private:
    static inline CutScenePreloader _cutScenePreloader = nullptr;
};
