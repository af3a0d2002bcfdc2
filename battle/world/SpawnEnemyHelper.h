#pragma once
#include <string_view>

class BaseEnemy;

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

    // A copy of the row's loaded template under the battle layer, given its row (and no spawn
    // point yet); null, with an error naming `who`, the id and the address, when the row, the
    // loaded template or its enemy component is missing.
    static BaseEnemy* CreateEnemy(int enemyID, std::string_view who);

private:
    static inline CutScenePreloader _cutScenePreloader = nullptr;
};
