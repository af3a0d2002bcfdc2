/*
 * Runs a battle as a chain of steps. Entering a level starts a routine that reads the level file,
 * builds the scene, waits for the queued assets and reports the end of the load on the message
 * bus. The player's entrance message then starts the fight, GameEnd starts a delayed judgement,
 * and that leads to settlement or the revive screen. Two flags, started and running, together gate
 * the per-frame work, and a load id ties each asynchronous step to the load that began it, so late
 * results are dropped.
 */
#include "battle/control/GameControlModule.h"

#include <utility>
#include <vector>

#include "battle/animation/AnimationCueHooks.h"
#include "battle/animation/BattleAnimationModule.h"
#include "battle/animation/EffectModule.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/BattleSounds.h"
#include "battle/control/BattleWiring.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/LevelData.h"
#include "battle/control/levelfile/LevelFileJson.h"
#include "battle/roles/BaseRole.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BattleScene.h"
#include "battle/world/BulletModule.h"
#include "battle/world/GreyedOutEffect.h"
#include "battle/world/MoveController.h"
#include "battle/world/ParallaxModule.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/LevelTemplate.h"
#include "framework/core/CoroutineScript.h"
#include "framework/core/GameCommon.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/GameObjectPool.h"
#include "framework/core/GameTrack.h"
#include "framework/core/LogModule.h"
#include "framework/save/ArchiveCatalogueDefine.h"
#include "framework/save/ArchiveModule.h"
#include "framework/sound/SoundModule.h"

GameControlModule::GameControlModule() = default;
GameControlModule::~GameControlModule() {
    _loadRoutine.Stop();
    _judgeRoutine.Stop();
}

void GameControlModule::InitModule() {
    _levelReward.clear();
    AddMsgListener<PlayerEnterCompleteMessage>(this, &GameControlModule::OnPlayerEnterCompleted);
    AnimationCueHooks::SetPausedQuery(&GameControlModule::IsBattlePaused);
    BattleWiring::Install();
}

void GameControlModule::DeinitModule() {
    RemoveMsgListener<PlayerEnterCompleteMessage>(this, &GameControlModule::OnPlayerEnterCompleted);
    AnimationCueHooks::SetPausedQuery(nullptr);
    BattleWiring::Uninstall();
    // Neither routine may resume once the module has been taken down.
    _loadRoutine.Stop();
    _judgeRoutine.Stop();
}

// Paused time is not counted, because IsGameStarted needs both the started and the running flag.
void GameControlModule::Update() {
    if (IsGameStarted())
        _battleTime += engine::Time::DeltaTime();
}

double GameControlModule::BattleTime() {
    const GameControlModule* self = Instance();
    return self ? self->_battleTime : 0;
}

void GameControlModule::SetFlowHooks(BattleFlowHooks hooks) {
    _flowHooks = std::move(hooks);
}

void GameControlModule::EnterLevel(int levelID) {
    GameControlModule* self = Instance();
    if (!self)
        return;
    if (_flowHooks.EnterLevelLoadingState)
        _flowHooks.EnterLevelLoadingState();
    // Set on entry, before any file is read, so it does not mean that the load has finished;
    // LevelLoadStatus tells that.
    self->_isLevelLoaded = true;
    self->_currentLevel = levelID;
    LoadLevelData();
}

void GameControlModule::LoadLevelData() {
    GameControlModule* self = Instance();
    if (!self)
        return;
    self->_loadRoutine.Stop();
    self->_loadStatus = EnumLevelLoadState::Loading;
    // Stopping the old routine does not reach an asset callback it has already handed out. The
    // raised id does: with load 4 replaced by load 5, a callback carrying 4 fails IsCurrentLoad.
    const uint32_t loadId = ++self->_loadId;
    self->_loadRoutine = CoroutineScript::Run(LoadLevelDataRoutine(loadId, self->_currentLevel),
                                              "GameControlModule.LoadLevelData");
    // A load that has already ended is no longer Loading, so the second check keeps it from being
    // reported as failed once more.
    if (!self->_loadRoutine && IsCurrentLoad(loadId))
        FailLevelLoad(LevelFileJson::Address(self->_currentLevel) + ": no routine host to load it on");
}

bool GameControlModule::IsCurrentLoad(uint32_t loadId) {
    const GameControlModule* self = Instance();
    return self && self->_loadId == loadId && self->_loadStatus == EnumLevelLoadState::Loading;
}

engine::Routine GameControlModule::LoadLevelDataRoutine(uint32_t loadId, int levelId) {
    const std::string address = LevelFileJson::Address(levelId);
    engine::AssetStore* store = engine::AssetStore::Instance();
    if (!store) {
        FailLevelLoad(address + ": the asset store is not installed");
        co_return;
    }
    engine::AssetHandle<engine::TextAsset> handle = store->LoadAsync<engine::TextAsset>(address);
    co_await handle;
    std::shared_ptr<engine::TextAsset> text = handle.Result();
    const std::string loadError = handle.Error();
    // The store is looked up again because it may have gone while the routine waited. The handle
    // is released before the check below, so an outdated load gives it back too; the shared
    // pointer in text keeps the asset object alive for the reading.
    if (engine::AssetStore* current = engine::AssetStore::Instance())
        current->Release(handle);
    if (!IsCurrentLoad(loadId))
        co_return;
    if (!text) {
        FailLevelLoad(address + ": " +
                      (loadError.empty() ? std::string("the level file cannot be loaded") : loadError));
        co_return;
    }
    engine::Result<LevelData> level = LevelFileJson::Read(text->text, address);
    if (!level) {
        FailLevelLoad(level.Error().Text());
        co_return;
    }
    // BuildLevel dereferences the battle layer without a check, so a level lacking one must stop
    // here.
    if (!level->battleLayer) {
        FailLevelLoad(address + ": missing key \"" + std::string(JsonSerilizeConst::BattleLayer) +
                      "\": the level has no battle");
        co_return;
    }
    BuildLevel(loadId, *level);
}

// Builds the scene and queues the level's assets. The battle layer must be present, while the
// scene layers are optional. The sounds, the player and the weapons are requested before DoLoad,
// so that its callback stands for the whole level.
void GameControlModule::BuildLevel(uint32_t loadId, const LevelData& level) {
    GameControlModule* self = Instance();
    if (level.sceneLayers)
        ParallaxModule::CreateScene(*level.sceneLayers);
    self->_battleType = static_cast<EnumBattleType>(level.battleLayer->battleType);
    SpawnEnemyModule::LoadLevel(*level.battleLayer);
    PlayerModule::LoadPlayerEntityAsset();
    if (const LevelTemplate* row = LevelConfig::GetDataByKey(self->_currentLevel))
        SoundModule::RegisterToLoad(row->LevelBGM);
    for (const int sound : {BattleSounds::WARNING, BattleSounds::BOSS_MUSIC})
        SoundModule::RegisterToLoad(sound);
    if (_flowHooks.LoadEquippedTentacleAsset)
        _flowHooks.LoadEquippedTentacleAsset();
    // The callback carries just the id, so it can still tell that its load is outdated when it
    // arrives after a teardown or a newer entry.
    AsyncLoadModule::DoLoad(EnumLoad::Cache, [loadId] { OnLevelAssetsLoaded(loadId); });
}

void GameControlModule::OnLevelAssetsLoaded(uint32_t loadId) {
    if (!IsCurrentLoad(loadId))
        return;
    // One failed asset is enough to fail the whole level: with 2 of 40 missing, the reason reads
    // "2 of 40 asset(s) of the level did not load".
    if (const int32_t failed = AsyncLoadModule::FailedCount(); failed > 0) {
        // The loader names each address that failed.
        FailLevelLoad(LevelFileJson::Address(Instance()->_currentLevel) + ": " + std::to_string(failed) +
                      " of " + std::to_string(AsyncLoadModule::LoadQueueLength()) +
                      " asset(s) of the level did not load");
        return;
    }
    LoadLevelDataComplete();
}

void GameControlModule::LoadLevelDataComplete() {
    GameControlModule* self = Instance();
    if (!self)
        return;
    MoveController::ResetPlayerMove();
    MoveController::ResetCamera();
    // Only a ground battle passes true; an air battle and an undefined type both pass false.
    BattleScene::SetGroundStart(self->_battleType == EnumBattleType::Ground);
    self->_battleTime = 0;
    GameObjectPool::Clear();
    PlayerModule::InitializePlayerEntity();
    ParallaxModule::InitializeLayer();
    SpawnEnemyModule::InitializeWave();
    SpawnEnemyModule::GetTargetCount();
    // Set before the message goes out, so a listener that asks for the load status already sees
    // Complete.
    self->_loadStatus = EnumLevelLoadState::Complete;
    DispatchMsg(GameMessagePool::Get<LevelLoadCompleteMessage>());
}

void GameControlModule::FailLevelLoad(const std::string& reason) {
    GameControlModule* self = Instance();
    if (!self)
        return;
    LogModule::Error("Level " + std::to_string(self->_currentLevel) + " failed to load: " + reason);
    self->_isLevelLoaded = false;
    TearDownLevel();
    // Set after the teardown and before the message, so listeners see Failed. Any later step of
    // this load now fails IsCurrentLoad and is ignored.
    self->_loadStatus = EnumLevelLoadState::Failed;
    auto* msg = GameMessagePool::Get<LevelLoadFailedMessage>();
    if (msg)
        msg->Assemble(reason);
    DispatchMsg(msg);
}

void GameControlModule::OnPlayerEnterCompleted(PlayerEnterCompleteMessage*) {
    StartBattle();
}

void GameControlModule::StartBattle() {
    GameControlModule* self = Instance();
    if (!self)
        return;
    self->_levelReward.clear();
    // Gives each battle its own revive: once this is true, DelayToJudge sends a defeat straight to
    // settlement.
    self->_isRevived = false;
    self->_isGameStarted = true;
    // An open settings screen keeps the battle paused until it resumes it.
    const bool settingsOpen = _flowHooks.IsSettingsOpen && _flowHooks.IsSettingsOpen();
    if (!settingsOpen)
        self->_isGameRunning = true;
    SpawnEnemyModule::StartWave();
    if (_flowHooks.TutorialTriggered)
        for (const int tutorial : BATTLE_START_TUTORIALS)
            _flowHooks.TutorialTriggered(tutorial);
}

// The result passed in only chooses how the end is shown, the defeat or the victory. The result
// that counts is worked out by JudgeResult after the delay, from the state of the player and the
// waves.
void GameControlModule::GameEnd(EnumGameResult result) {
    GameControlModule* self = Instance();
    if (!self)
        return;
    // A death in the same pass as the end wave's clearing must not judge a second time.
    if (self->_isJudging)
        return;
    self->_isJudging = true;
    // Closes the IsGameStarted gate and stops the battle clock at once, ahead of the judgement.
    // The running flag stays as it is, so the end does not count as a pause.
    self->_isGameStarted = false;
    MoveController::ResetPlayerMove();
    if (result == EnumGameResult::Lose) {
        GreyedOutEffect::SetLuminosityAmount(1);
        PlayerModule::PlayDefeated();
    } else if (result == EnumGameResult::Win) {
        PlayerModule::PlayVictory();
    }
    self->_judgeRoutine = CoroutineScript::Run(DelayToJudge(), "GameControlModule.DelayToJudge");
    // With no routine to clear it, the flag would turn away further GameEnd calls until
    // ClearLevel.
    if (!self->_judgeRoutine)
        self->_isJudging = false;
}

engine::Routine GameControlModule::DelayToJudge() {
    co_await engine::WaitSeconds{JUDGE_DELAY_SECONDS};
    // Fetched after the wait, because the module may have gone in the meantime.
    GameControlModule* self = Instance();
    if (!self)
        co_return;
    JudgeResult();
    self->_isJudging = false;
    // Only a defeat with the revive still unused opens the revive screen; a win, or a defeat after
    // a revive, goes to settlement.
    if (self->_gameResult != EnumGameResult::Lose || self->_isRevived) {
        if (_flowHooks.EnterSettlementState)
            _flowHooks.EnterSettlementState();
    } else if (_flowHooks.OpenReviveUI) {
        _flowHooks.OpenReviveUI();
    }
}

void GameControlModule::JudgeResult() {
    GameControlModule* self = Instance();
    if (!self)
        return;
    const BaseRole* player = PlayerModule::GetPlayerEntity();
    const bool dead = player && player->IsDead();
    const bool endDone = SpawnEnemyModule::IsEndWaveFinish();
    // The end wave is tested before the death, so a player who dies while clearing it still wins.
    if (endDone)
        self->_gameResult = EnumGameResult::Win;
    else if (dead)
        self->_gameResult = EnumGameResult::Lose;
}

// Continues the same battle instead of starting a new one: StartBattle is not called, so the loot,
// the battle time and the waves carry on from where they stood.
void GameControlModule::RevivePlayer() {
    GameControlModule* self = Instance();
    if (!self)
        return;
    self->_isRevived = true;
    PlayerModule::RevivePlayer();
    self->_isGameStarted = true;
}

void GameControlModule::LootReward(CurrencyDefine currencyDefine, int value) {
    // A currency not looted yet starts at 0, so 5 coins followed by 10 make 15.
    if (GameControlModule* self = Instance())
        self->_levelReward[currencyDefine] += value;
}

const GameControlModule::LootMap& GameControlModule::LevelReward() {
    // Static, so the returned reference stays valid even when there is no module to take the loot
    // from.
    static const LootMap NONE;
    const GameControlModule* self = Instance();
    return self ? self->_levelReward : NONE;
}

// Unlocks the weapons named in the row of the saved level. Call it before LevelComplete, which
// moves the saved level on and would make this read the next level's row.
void GameControlModule::GenerateLevelReward() {
    const LevelTemplate* level = LevelConfig::GetDataByKey(GetCurrenLevel());
    if (!level || level->UnlockWeaponID.empty())
        return;
    for (const int32_t tentacleId : GameCommon::SplitStringToInt32ListByCommon(level->UnlockWeaponID)) {
        // With no ownership hook installed, a weapon counts as not owned and its unlock is still
        // requested.
        const bool owned = _flowHooks.IsOwnedTentacle && _flowHooks.IsOwnedTentacle(tentacleId);
        if (!owned && _flowHooks.UnlockTentacle)
            _flowHooks.UnlockTentacle(tentacleId, LEVEL_REWARD_UNLOCK_SOURCE);
    }
}

void GameControlModule::LevelComplete() {
    const int level = GetCurrenLevel();
    const int chapter = GetCurrentChapter();
    // The last digit is the level's place in its chapter: 1003 gives 3, and if that is below
    // MAX_LEVEL, 1004 is saved.
    if (level % 10 < GameCommon::MAX_LEVEL) {
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, level + 1);
    } else if (chapter < GameCommon::MAX_CHAPTER) {
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::CHAPTER_PROGRESS, chapter + 1);
        // The first level of the next chapter: from chapter 1 this is 2 * 1000 + 1 = 2001, the
        // same pattern as FIRST_LEVEL. The chapter and the level are saved together so that they
        // keep matching.
        ArchiveModule::Set<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, (chapter + 1) * 1000 + 1);
    }
    // The last level of the last chapter is played again.
    GameTrack::SetSuperProperty(PROGRESS_ID_PROPERTY, std::to_string(GetCurrenLevel()));
}

void GameControlModule::ClearLevel() {
    GameControlModule* self = Instance();
    if (!self)
        return;
    // A load still on its way or a pending judgement must not act on the next state.
    self->_loadRoutine.Stop();
    self->_judgeRoutine.Stop();
    self->_isJudging = false;
    // The asset callback handed out by BuildLevel is not part of the stopped routine. A new id
    // makes it fail IsCurrentLoad, even when another load is already under way by then.
    ++self->_loadId;
    self->_loadStatus = EnumLevelLoadState::Undefined;
    TearDownLevel();
}

// Relies on its callers to have checked that the module exists. It also runs for a load that
// failed early, when little or nothing of the level was built.
void GameControlModule::TearDownLevel() {
    GameControlModule* self = Instance();
    MoveController::ResetCamera();
    self->_levelReward.clear();
    // The holders go before what they hold: projectiles, enemies, the player and the cut-scenes
    // still point at effects and pooled objects, and pooled objects at the loaded templates.
    BulletModule::Clear();
    SpawnEnemyModule::ClearLevel();
    PlayerModule::ClearPlayerEntity();
    BattleAnimationModule::Clear();
    ParallaxModule::ClearScene();
    EffectModule::Clear();
    GameObjectPool::ClearPool();
    AsyncLoadModule::ClearCacheHandles();
}

// Changes only the running flag. The started flag stays, which lets IsBattlePaused tell a paused
// battle from one that has not begun or is already over.
void GameControlModule::PauseGame() {
    if (GameControlModule* self = Instance())
        self->_isGameRunning = false;
}

void GameControlModule::ResumeGame() {
    if (GameControlModule* self = Instance())
        self->_isGameRunning = true;
}

int GameControlModule::GetCurrenLevel() {
    // Without a saved value the game begins at level 1001.
    return ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::LEVEL_PROGRESS, FIRST_LEVEL);
}

int GameControlModule::GetCurrentChapter() {
    return ArchiveModule::Get<int32_t>(ArchiveCatalogueDefine::CHAPTER_PROGRESS, FIRST_CHAPTER);
}

EnumBattleType GameControlModule::CurrentBattleType() {
    const GameControlModule* self = Instance();
    return self ? self->_battleType : EnumBattleType::Undefined;
}

EnumGameResult GameControlModule::GetGameResult() {
    const GameControlModule* self = Instance();
    return self ? self->_gameResult : EnumGameResult::Undefined;
}

bool GameControlModule::IsLevelLoaded() {
    const GameControlModule* self = Instance();
    return self && self->_isLevelLoaded;
}

// Despite its name this is false during a pause: started and running gives true, started but not
// running gives false here and true in IsBattlePaused.
bool GameControlModule::IsGameStarted() {
    const GameControlModule* self = Instance();
    return self && self->_isGameRunning && self->_isGameStarted;
}

bool GameControlModule::IsBattlePaused() {
    const GameControlModule* self = Instance();
    return self && self->_isGameStarted && !self->_isGameRunning;
}

bool GameControlModule::IsGamerRunning() {
    const GameControlModule* self = Instance();
    return self && self->_isGameRunning;
}

// Drops the depth of the player's centre, for callers that work in the plane.
engine::Vector2 GameControlModule::PlayerCenterPosition() {
    const engine::Vector3 centre = PlayerModule::PlayerCenterPosition();
    return {centre.x, centre.y};
}

EnumLevelLoadState GameControlModule::LevelLoadStatus() {
    const GameControlModule* self = Instance();
    return self ? self->_loadStatus : EnumLevelLoadState::Undefined;
}
