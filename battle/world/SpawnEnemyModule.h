#pragma once
#include <cstddef>
#include <vector>

#include "battle/control/EnumBattleType.h"
#include "battle/skills/AliveEnemyList.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

namespace engine {
class SceneObject;
}
class BaseEnemy;
class BaseRole;
class BaseSpawnPoint;
class BaseWave;
class PlayerAttackBuildingMessage;
class PlayerStepOnWaveTriggerMessage;
struct BattleLayerData;

// Enemy waves and spawning: builds the level's waves, starts the first when the battle starts,
// ticks the waves and the living enemies every frame, counts kills, grants loot, starts the next
// wave or the reinforcements when one is cleared, and wins the level when the end wave is.
// Battle control drives a level through LoadLevel, InitializeWave, GetTargetCount, StartWave,
// IsEndWaveFinish and ClearLevel; every enemy reports its death through SpawnDead.
class SpawnEnemyModule : public SingletonModule<SpawnEnemyModule> {
public:
    GAME_TYPE_KEY(SpawnEnemyModule);
    using EnemyPool = AliveEnemyList::Pool;
    // Told the index of each standard wave the player clears (the tutorial's triggers).
    using WaveFinishedListener = void (*)(int waveIndex);
    // Enough for a crowded level without growing the pools while it runs.
    static constexpr size_t ENEMY_RESERVE = 256;
    static constexpr size_t WAVE_RESERVE = 32;

    SpawnEnemyModule();
    ~SpawnEnemyModule() override;

    void InitModule() override;
    void DeinitModule() override;
    void Update() override;
    void LateUpdate() override;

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

    // An enemy died (or was seized): counted once, its loot granted, its waves told.
    static void SpawnDead(BaseEnemy* spawn, bool destory);
    // A point's enemy could not be made (no row, no loaded template): a standard wave's point
    // counts as killed, without loot, so that its wave can still be cleared and the level won.
    static void SpawnFailed(BaseSpawnPoint* point);
    static void SpawnStandardWaveEnemy(BaseEnemy* enemy);
    static void SpawnBackUpWaveEnemy(BaseEnemy* enemy);
    // The reinforcements, when none is alive, without making them the wave being fought.
    static void SummonBackUpWave();
    // The world x of each building wave's building, in wave order.
    static std::vector<float> GetBuildingWavePositionX();
    // Where the end wave begins on the level's progress bar, 0 to 1.
    static float GetEndWaveProgress();
    // The targetable living enemies into `enemies`.
    static void GetAliveEnemies(std::vector<BaseRole*>& enemies);

    static int FinishTargetCount();
    static int TotalTargetCount();
    static const std::vector<engine::Ref<BaseWave>>& WavesContainer();
    // The wave the player is fighting.
    static BaseWave* GetWave();
    static int CurrentWaveIndex();
    static BaseWave* GetStandardWaveByIndex(int index);
    static int GetStandardWaveCount();
    static int GetBackupWaveCount();
    static BaseWave* GetBackUpWave();
    static void StartBackUp(bool setToCurrent);
    static void NextWave();
    // Spawned this level, alive or dead.
    static size_t SpawnedCount();
    static const EnemyPool* TargetEnemies();
    static const EnemyPool* BackUpEnemies();
    // Where spawned enemies stand.
    static engine::SceneObject* BattleLayer();

    // The battle's boss, set by the bosses; the cut-scenes tick it. Cleared with each level.
    static BaseEnemy* CurrentBoss();
    static void SetCurrentBoss(BaseEnemy* boss);
    // The tutorial holds the waves and enemies still while it shows something.
    static void SetPauseEnemy(bool pause);
    static bool IsPauseEnemy();
    static void SetWaveFinishedListener(WaveFinishedListener listener) { _waveFinishedListener = listener; }

    void OnPlayerStepOnWaveTrigger(PlayerStepOnWaveTriggerMessage* msg);
    void OnPlayerAttackBuilding(PlayerAttackBuildingMessage* msg);

protected:
    // The module's own work behind the static operations; a test may stand in for it.
    virtual void OnLoadLevel(const BattleLayerData& battleLayer);
    virtual bool EndWaveFinished() const;
    virtual void OnClearLevel();

private:
    struct SpawnedEnemy {
        engine::Ref<BaseEnemy> enemy;
        // Deinitialised by its death already.
        bool takenDown = false;
    };

    bool IsHalted() const;
    void OnSpawnDead(BaseEnemy* spawn, bool destory);
    void CountStandardKill(BaseSpawnPoint* point, bool grantLoot);
    void CountBackUpKill();
    // Removes the enemy from the pool; a pass walking that pool keeps its place.
    bool RemoveFrom(EnemyPool& pool, const BaseEnemy* enemy);
    void UpdatePool(EnemyPool& pool, bool late);
    void MakeCurrentAndStart(BaseWave* wave);
    void TerminateCurrentBackUp();
    void RemoveActive(const BaseWave* wave);
    bool IsKnownWave(const BaseWave* wave) const;
    static size_t AliveCount(const EnemyPool& pool);
    void LendPools();

    static inline engine::Ref<BaseEnemy> _currentBoss;
    static inline WaveFinishedListener _waveFinishedListener = nullptr;

    EnumBattleType _battleType = EnumBattleType::Undefined;
    std::vector<engine::Ref<BaseWave>> _wavesContainer;
    std::vector<engine::Ref<BaseWave>> _activeWaves;
    engine::Ref<BaseWave> _currentWave;
    int _currentWaveIndex = 0;
    std::vector<SpawnedEnemy> _enemyPool;
    EnemyPool _targetEnemyPool;
    EnemyPool _backUpEnemyPool;
    int _totalTargetCount = 0;
    int _finishTargetCount = 0;
    bool _isPauseEnemy = false;
    bool _isClearing = false;
    bool _lentPools = false;
    engine::Ref<engine::SceneObject> _battleLayer;
    // The pool an enemy pass walks and the place of the next enemy it visits, kept right when
    // deaths remove enemies during the pass.
    const EnemyPool* _passPool = nullptr;
    size_t _passNext = 0;
};
