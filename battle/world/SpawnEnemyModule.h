#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

struct BattleLayerData;

// Enemy waves and spawning. Battle control drives a level through the static operations:
// LoadLevel, InitializeWave, GetTargetCount, StartWave, IsEndWaveFinish, ClearLevel.
class SpawnEnemyModule : public SingletonModule<SpawnEnemyModule> {
public:
    GAME_TYPE_KEY(SpawnEnemyModule);
    SpawnEnemyModule();
    ~SpawnEnemyModule() override;

    // Builds the level's waves from its battle layer.
    static void LoadLevel(const BattleLayerData& battleLayer);
    // Initialises every wave, after the scenery.
    static void InitializeWave();
    // Counts the enemies the level's progress bar runs over.
    static void GetTargetCount();
    // The battle started: the first wave goes.
    static void StartWave();
    // Some end wave is over: the level is won.
    static bool IsEndWaveFinish();
    // Every wave, spawn point and enemy of the level goes.
    static void ClearLevel();

protected:
    // The module's own work behind the static operations; the waves fill them in.
    virtual void OnLoadLevel(const BattleLayerData&) {}
    virtual bool EndWaveFinished() const { return false; }
    virtual void OnClearLevel() {}
};
