#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "battle/control/BattleFlowHooks.h"
#include "battle/control/CurrencyDefine.h"
#include "battle/control/EnumBattleType.h"
#include "battle/control/EnumGameResult.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/Vector.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

class PlayerEnterCompleteMessage;
struct LevelData;

// Where the current level's load stands, for the level-loading page.
enum class EnumLevelLoadState { Undefined = 0, Loading = 1, Complete = 2, Failed = 3 };

// Battle control: runs one battle from the entry into a level until its teardown — the level
// load, the start and end of the battle, the judgement, the one revive, the loot, the level
// progress — and keeps the battle-wide flags every battle module reads each frame. Its bus
// carries the battle messages (BattleMessages.h). Every operation is static and acts on the
// module; without one it does nothing.
class GameControlModule : public SingletonModule<GameControlModule> {
public:
    GAME_TYPE_KEY(GameControlModule);
    using LootMap = std::map<CurrencyDefine, int>;

    static constexpr int FIRST_LEVEL = 1001;
    static constexpr int FIRST_CHAPTER = 1;
    // Between the end of a battle and its judgement, in battle time.
    static constexpr double JUDGE_DELAY_SECONDS = 0.1;
    static constexpr const char* PROGRESS_ID_PROPERTY = "progress_id";
    // A weapon unlocked as a level's reward.
    static constexpr int LEVEL_REWARD_UNLOCK_SOURCE = -1;
    // The tutorial triggers told at the start of every battle, in this order: OperationGuide,
    // GUIDE1002, GUIDE1003, BlockBulletWithShield, RoleSkillGuide.
    static constexpr int BATTLE_START_TUTORIALS[] = {1, 9, 10, 6, 8};

    GameControlModule();
    ~GameControlModule() override;

    void InitModule() override;
    void DeinitModule() override;
    void Update() override;

    static void SetFlowHooks(BattleFlowHooks hooks);
    static const BattleFlowHooks& FlowHooks() { return _flowHooks; }
    // Seconds the current level's battle has run (started and not paused), from its load.
    static double BattleTime();

    static void EnterLevel(int levelID);
    static void LoadLevelData();
    static void LoadLevelDataComplete();
    void OnPlayerEnterCompleted(PlayerEnterCompleteMessage* msg);
    static void StartBattle();
    static void GameEnd(EnumGameResult result);
    static engine::Routine DelayToJudge();
    static void JudgeResult();
    static void RevivePlayer();
    static void LootReward(CurrencyDefine currencyDefine, int value);
    static const LootMap& LevelReward();
    static void GenerateLevelReward();
    static void LevelComplete();
    static void ClearLevel();
    static void PauseGame();
    static void ResumeGame();

    // The saved level id and chapter: the one place that reads them.
    static int GetCurrenLevel();
    static int GetCurrentChapter();
    static EnumBattleType CurrentBattleType();
    static EnumGameResult GetGameResult();
    static bool IsLevelLoaded();
    // The gate of every battle module's per-frame work.
    static bool IsGameStarted();
    static bool IsGamerRunning();
    // Started and then paused (pause button, settings): the roles' animations stand still too,
    // while the entrance before the start and the result after the end still play.
    static bool IsBattlePaused();
    static engine::Vector2 PlayerCenterPosition();
    static EnumLevelLoadState LevelLoadStatus();

private:
    static engine::Routine LoadLevelDataRoutine(uint32_t loadId, int levelId);
    static void BuildLevel(uint32_t loadId, const LevelData& level);
    static void OnLevelAssetsLoaded(uint32_t loadId);
    // The level cannot be played: say why, take down what was built, and tell the loading page.
    static void FailLevelLoad(const std::string& reason);
    static bool IsCurrentLoad(uint32_t loadId);
    static void TearDownLevel();

    static inline BattleFlowHooks _flowHooks;

    EnumBattleType _battleType = EnumBattleType::Undefined;
    int _currentLevel = 0;
    EnumGameResult _gameResult = EnumGameResult::Undefined;
    bool _isGameStarted = false;
    double _battleTime = 0;
    bool _isGameRunning = false;
    bool _isLevelLoaded = false;
    bool _isRevived = false;
    // An ended battle waits for its judgement; a second end in the meantime changes nothing.
    bool _isJudging = false;
    LootMap _levelReward;
    EnumLevelLoadState _loadStatus = EnumLevelLoadState::Undefined;
    // Each entry into a level gets its own id, so a load finishing after a later entry or a
    // teardown is ignored.
    uint32_t _loadId = 0;
    engine::RoutineHandle _loadRoutine;
    engine::RoutineHandle _judgeRoutine;
};
