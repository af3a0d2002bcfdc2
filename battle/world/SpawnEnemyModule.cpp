/*
 * Runs a level's waves from loading to clearing: records become wave objects, a wave's start
 * spawns enemies into one of two pools, and a death leaves its pool and is counted against the
 * active waves. A cleared wave then wins the level, starts the next air wave or calls the
 * reinforcements, by battle type. Reinforcements have a pool and a count of their own, so they
 * never move the kill total. LoadLevel must come before GetTargetCount and StartWave, which read
 * the wave list. The public operations are mostly static and fall back to a neutral result when no
 * module instance exists.
 */
#include "battle/world/SpawnEnemyModule.h"

#include <algorithm>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/BattleMessages.h"
#include "battle/control/GameControlModule.h"
#include "battle/control/levelfile/BattleLayerData.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BaseSpawnPoint.h"
#include "battle/world/BaseWave.h"
#include "battle/world/BattleScene.h"
#include "battle/world/BuildingWave.h"
#include "battle/world/GroundWave.h"
#include "battle/world/WaveCreator.h"
#include "battle/world/WaveTrigger.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/core/GameMessagePool.h"
#include "framework/core/LogModule.h"

SpawnEnemyModule::SpawnEnemyModule() {
    _wavesContainer.reserve(WAVE_RESERVE);
    _activeWaves.reserve(WAVE_RESERVE);
    _enemyPool.reserve(ENEMY_RESERVE);
    _targetEnemyPool.reserve(ENEMY_RESERVE);
    _backUpEnemyPool.reserve(ENEMY_RESERVE);
}

SpawnEnemyModule::~SpawnEnemyModule() {
    // The bus must not call a module that is gone.
    DeinitModule();
}

void SpawnEnemyModule::InitModule() {
    GameControlModule::AddMsgListener<PlayerStepOnWaveTriggerMessage>(
        this, &SpawnEnemyModule::OnPlayerStepOnWaveTrigger);
    GameControlModule::AddMsgListener<PlayerAttackBuildingMessage>(this,
                                                                   &SpawnEnemyModule::OnPlayerAttackBuilding);
    LendPools();
}

// Runs again from the destructor after a normal shutdown. The _lentPools flag lets only the first
// run after a lend clear the shared list, so pools lent since by another owner are left alone.
void SpawnEnemyModule::DeinitModule() {
    GameControlModule::RemoveMsgListener<PlayerStepOnWaveTriggerMessage>(
        this, &SpawnEnemyModule::OnPlayerStepOnWaveTrigger);
    GameControlModule::RemoveMsgListener<PlayerAttackBuildingMessage>(
        this, &SpawnEnemyModule::OnPlayerAttackBuilding);
    if (_lentPools)
        AliveEnemyList::ClearPools();
    _lentPools = false;
}

void SpawnEnemyModule::LendPools() {
    AliveEnemyList::SetPools(&_targetEnemyPool, &_backUpEnemyPool);
    _lentPools = true;
}

// Stops Update only. LateUpdate tests just that the game has started, so the late pass goes on
// during animations, pauses and player skills.
bool SpawnEnemyModule::IsHalted() const {
    return !GameControlModule::IsGameStarted() || BattleAnimationModule::IsPlay() || _isPauseEnemy ||
           PlayerModule::IsUsingSkill();
}

void SpawnEnemyModule::Update() {
    if (IsHalted())
        return;
    const float time = engine::Time::DeltaTime();
    // By index: a wave's spawn never changes the wave list.
    for (size_t i = 0; i < _wavesContainer.size(); ++i)
        if (BaseWave* wave = _wavesContainer[i].Get())
            wave->UpdateByModule(time);
    // The standard pool goes first, so a reinforcement spawned during its pass is still ticked
    // this frame, while a standard enemy spawned during the second pass waits for the next one.
    UpdatePool(_targetEnemyPool, false);
    UpdatePool(_backUpEnemyPool, false);
}

void SpawnEnemyModule::LateUpdate() {
    if (!GameControlModule::IsGameStarted())
        return;
    const float time = engine::Time::DeltaTime();
    for (size_t i = 0; i < _wavesContainer.size(); ++i)
        if (BaseWave* wave = _wavesContainer[i].Get())
            wave->LateUpdateByModule(time);
    UpdatePool(_targetEnemyPool, true);
    UpdatePool(_backUpEnemyPool, true);
}

// Walks the pool by a place kept in members, not in a local, because RemoveFrom has to correct it
// from inside an enemy's tick. The previous pool and place are saved and put back, so a pass begun
// within another leaves the outer one where it was.
void SpawnEnemyModule::UpdatePool(EnemyPool& pool, bool late) {
    // An enemy may die, kill others or spawn more while it is ticked: deaths move the place
    // back (RemoveFrom), newcomers are appended and ticked in this pass.
    const EnemyPool* outer = _passPool;
    const size_t outerNext = _passNext;
    _passPool = &pool;
    _passNext = 0;
    while (_passNext < pool.size()) {
        // The place moves on before the tick, so during the tick _passNext already points past the
        // current enemy and its own death counts as a removal behind the place.
        BaseRole* enemy = pool[_passNext++].Get();
        if (!enemy)
            continue;
        if (late)
            enemy->LateUpdateByModule();
        else
            enemy->UpdateByModule();
    }
    _passPool = outer;
    _passNext = outerNext;
}

bool SpawnEnemyModule::RemoveFrom(EnemyPool& pool, const BaseEnemy* enemy) {
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i].Get() != enemy)
            continue;
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        // Keeps the pass from skipping an enemy. While the enemy at 2 is ticked, _passNext is 3;
        // if the one at 1 dies, the old 3 slides to 2 and _passNext drops to 2, so it is visited
        // next. Removing the one at 4 shifts nothing that was passed, and the place stays 3.
        if (_passPool == &pool && i < _passNext)
            --_passNext;
        return true;
    }
    return false;
}

// Skips entries whose reference is empty, so the result can be lower than pool.size().
size_t SpawnEnemyModule::AliveCount(const EnemyPool& pool) {
    return static_cast<size_t>(
        std::count_if(pool.begin(), pool.end(), [](const auto& e) { return bool(e); }));
}

void SpawnEnemyModule::LoadLevel(const BattleLayerData& battleLayer) {
    if (SpawnEnemyModule* self = Instance())
        self->OnLoadLevel(battleLayer);
}

void SpawnEnemyModule::OnLoadLevel(const BattleLayerData& battleLayer) {
    _battleType = static_cast<EnumBattleType>(battleLayer.battleType);
    _battleLayer = BattleScene::FindLayer(BattleScene::BATTLE_LAYER);
    // A layer without waves still sets the battle type and the battle layer, but leaves the wave
    // list and the boss as they were.
    if (battleLayer.waves.empty())
        return;
    // Lent again at every load, which also covers a module whose DeinitModule has already taken
    // the pools back.
    LendPools();
    _wavesContainer.clear();
    _currentBoss = nullptr;
    // Records that yield no wave are skipped, so a wave's place in the container need not match
    // its WaveIndex(). Look waves up with GetStandardWaveByIndex, not by place.
    for (const WaveData& data : battleLayer.waves)
        if (BaseWave* wave = WaveCreator::GenerateBaseWave(_battleLayer.Get(), data))
            _wavesContainer.emplace_back(wave);
}

void SpawnEnemyModule::InitializeWave() {
    SpawnEnemyModule* self = Instance();
    if (!self)
        return;
    for (size_t i = 0; i < self->_wavesContainer.size(); ++i)
        if (BaseWave* wave = self->_wavesContainer[i].Get())
            wave->Initialize();
}

void SpawnEnemyModule::GetTargetCount() {
    SpawnEnemyModule* self = Instance();
    if (!self)
        return;
    // Starts from zero so that a repeated call does not add up. Back-up waves stay out because
    // their deaths never raise _finishTargetCount: standard waves of 5 and 8 beside a back-up wave
    // of 4 give 13.
    self->_totalTargetCount = 0;
    for (const engine::Ref<BaseWave>& wave : self->_wavesContainer)
        if (wave && wave->WaveType() != EnumWaveType::BackUpWave)
            self->_totalTargetCount += wave->GetTargetCount();
}

void SpawnEnemyModule::StartWave() {
    SpawnEnemyModule* self = Instance();
    if (!self)
        return;
    self->_finishTargetCount = 0;
    // A level without a first standard wave starts nothing.
    if (BaseWave* first = GetStandardWaveByIndex(1)) {
        self->_currentWaveIndex = 1;
        self->MakeCurrentAndStart(first);
    }
}

// The wave becomes current and active before it starts, so a spawn failure reported while
// StartWave runs is already counted against it. The check for an existing entry keeps a wave from
// being told twice of one death.
void SpawnEnemyModule::MakeCurrentAndStart(BaseWave* wave) {
    _currentWave = wave;
    _currentWaveIndex = wave->WaveIndex();
    const bool active = std::any_of(_activeWaves.begin(), _activeWaves.end(),
                                    [wave](const engine::Ref<BaseWave>& w) { return w.Get() == wave; });
    if (!active)
        _activeWaves.emplace_back(wave);
    wave->StartWave();
}

bool SpawnEnemyModule::IsEndWaveFinish() {
    const SpawnEnemyModule* self = Instance();
    return self && self->EndWaveFinished();
}

// False for a level without waves or without an end wave. One finished end wave is enough, even if
// others remain.
bool SpawnEnemyModule::EndWaveFinished() const {
    return std::any_of(_wavesContainer.begin(), _wavesContainer.end(), [](const engine::Ref<BaseWave>& wave) {
        return wave && wave->IsEndWave() && wave->IsWaveTerminated();
    });
}

void SpawnEnemyModule::ClearLevel() {
    if (SpawnEnemyModule* self = Instance())
        self->OnClearLevel();
}

void SpawnEnemyModule::OnClearLevel() {
    // An enemy taken down here may report deaths of its own; they change nothing now.
    _isClearing = true;
    _targetEnemyPool.clear();
    _backUpEnemyPool.clear();
    // The enemies are moved to a local list, so a spawn recorded during a Deinitialize cannot
    // disturb the walk. The second swap hands the emptied vector back with its reserved storage.
    std::vector<SpawnedEnemy> enemies;
    enemies.swap(_enemyPool);
    for (SpawnedEnemy& spawned : enemies) {
        BaseEnemy* enemy = spawned.enemy.Get();
        if (!enemy)
            continue;
        // Enemies that died earlier were deinitialised then and only switched off; their objects
        // have waited until now to be destroyed.
        if (!spawned.takenDown)
            enemy->Deinitialize();
        engine::SceneObject::Destroy(enemy->GetSceneObject());
    }
    enemies.clear();
    _enemyPool.swap(enemies);
    // The waves and their triggers go too, so that no stale trigger can start a wave later.
    for (const engine::Ref<BaseWave>& ref : _wavesContainer) {
        BaseWave* wave = ref.Get();
        if (!wave)
            continue;
        wave->Deinitialize();
        // The type is tested before the cast, as only ground waves have a trigger. The trigger is
        // fetched while its wave still exists.
        if (wave->WaveType() == EnumWaveType::GroundWave)
            if (WaveTrigger* trigger = static_cast<GroundWave*>(wave)->GetWaveTrigger())
                engine::SceneObject::Destroy(trigger->GetSceneObject());
        engine::SceneObject::Destroy(wave->GetSceneObject());
    }
    _wavesContainer.clear();
    _activeWaves.clear();
    _currentWave = nullptr;
    _currentWaveIndex = 0;
    _finishTargetCount = 0;
    _totalTargetCount = 0;
    _currentBoss = nullptr;
    _isClearing = false;
}

void SpawnEnemyModule::SpawnDead(BaseEnemy* spawn, bool destory) {
    SpawnEnemyModule* self = Instance();
    if (self && spawn && !self->_isClearing)
        self->OnSpawnDead(spawn, destory);
}

// Leaving a pool is what makes a death count once: a second report finds the enemy in neither pool
// and skips both counts. The removal also has to come first because CountBackUpKill looks for an
// empty pool.
void SpawnEnemyModule::OnSpawnDead(BaseEnemy* spawn, bool destory) {
    if (RemoveFrom(_targetEnemyPool, spawn))
        CountStandardKill(spawn->SpawnPoint(), true);
    else if (RemoveFrom(_backUpEnemyPool, spawn))
        CountBackUpKill();
    // The building's own death routine takes it down.
    const BaseSpawnPoint* point = spawn->SpawnPoint();
    // With destory false the enemy is counted but not taken down. Its record keeps takenDown
    // false, so OnClearLevel still deinitialises it.
    if (!destory || (point && point->IsBuilding()))
        return;
    // An enemy that was never recorded by the two spawn methods is not found here and is taken
    // down all the same.
    auto known = std::find_if(_enemyPool.begin(), _enemyPool.end(),
                              [spawn](const SpawnedEnemy& e) { return e.enemy.Get() == spawn; });
    // A second death of the same enemy takes nothing down again.
    if (known != _enemyPool.end()) {
        if (known->takenDown)
            return;
        // Set before Deinitialize, so a death reported from within it returns above instead of
        // taking the enemy down twice.
        known->takenDown = true;
    }
    spawn->Deinitialize();
    // Only switched off, not destroyed, since the death may be reported from the enemy's own tick,
    // which still has to return.
    if (engine::SceneObject* object = spawn->GetSceneObject())
        object->SetActive(false);
}

void SpawnEnemyModule::SpawnFailed(BaseSpawnPoint* point) {
    SpawnEnemyModule* self = Instance();
    // Reinforcements are not needed to win, and counting them would call a wave of nothing again
    // at once; a building stands before any wave is fought.
    if (self && point && !self->_isClearing && !point->IsBackUp() && !point->IsBuilding())
        self->CountStandardKill(point, false);
}

// Tells the active waves that contain the point of the loss, then handles every active wave that
// is over. The loss must be told before IsWaveTerminated is asked, or the last kill would not
// clear its wave.
void SpawnEnemyModule::CountStandardKill(BaseSpawnPoint* point, bool grantLoot) {
    ++_finishTargetCount;
    if (point && grantLoot)
        point->GenerateLoot();
    // With active waves A and B and B cleared at place 1, NextWave appends C at 2 and
    // RemoveActive(B) leaves A and C. The loop goes on to A at 0, and C is not judged by a kill
    // that came before it started.
    const bool air = _battleType == EnumBattleType::Air;
    // From the last to the first: a cleared air wave appends the next one, which is not visited.
    for (size_t i = _activeWaves.size(); i-- > 0;) {
        // The calls below can shorten the list, for example when the level is cleared in answer to
        // the win, so the place is checked again before each access.
        if (i >= _activeWaves.size())
            continue;
        BaseWave* wave = _activeWaves[i].Get();
        if (!wave) {
            _activeWaves.erase(_activeWaves.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (wave->ContainsPoint(point))
            wave->SpawnFromWaveDied();
        if (wave->IsWaveTerminated()) {
            if (_waveFinishedListener)
                _waveFinishedListener(wave->WaveIndex());
            if (wave->IsEndWave()) {
                LogModule::Debug("所有Standard Wave都被干掉了，游戏结束");
                GameControlModule::GameEnd(EnumGameResult::Win);
            } else if (_battleType == EnumBattleType::Ground) {
                // Reinforcements come only if the cleared wave is still the one being fought. If
                // the player has already set off another wave, clearing the older one calls
                // nobody.
                if (GameControlModule::IsGameStarted() && wave == _currentWave.Get())
                    StartBackUp(true);
            } else if (air) {
                NextWave();
            }
            // Searched by pointer, because the calls above may have changed the wave's place in
            // the list.
            RemoveActive(wave);
        }
        if (air) {
            // Reached whether or not this wave was cleared, and after NextWave. With 12 of 40
            // targets down, the message carries 12 and 40.
            auto* msg = GameMessagePool::Get<LevelProgressUpdateMessage>();
            if (msg)
                msg->Assemble(static_cast<float>(_finishTargetCount), static_cast<float>(_totalTargetCount));
            GameControlModule::DispatchMsg(msg);
        }
    }
}

// Counts only while the back-up wave is the current one. Reinforcements from SummonBackUpWave,
// which leaves the current wave alone, therefore do not call a new round when they fall.
void SpawnEnemyModule::CountBackUpKill() {
    BaseWave* current = _currentWave.Get();
    if (!current || current->WaveType() != EnumWaveType::BackUpWave)
        return;
    current->SpawnFromWaveDied();
    // Every reinforcement fell: they come again.
    if (AliveCount(_backUpEnemyPool) == 0 && GameControlModule::IsGameStarted() &&
        current->IsWaveTerminated())
        StartBackUp(true);
}

void SpawnEnemyModule::RemoveActive(const BaseWave* wave) {
    auto found = std::find_if(_activeWaves.begin(), _activeWaves.end(),
                              [wave](const engine::Ref<BaseWave>& w) { return w.Get() == wave; });
    if (found != _activeWaves.end())
        _activeWaves.erase(found);
}

void SpawnEnemyModule::SpawnStandardWaveEnemy(BaseEnemy* enemy) {
    SpawnEnemyModule* self = Instance();
    if (!self || !enemy)
        return;
    // Initialised before it enters a pool, so no pass can tick it half set up. The record in
    // _enemyPool lasts until the level is cleared, the place in the target pool only until death.
    enemy->Initialize();
    self->_enemyPool.push_back({enemy, false});
    self->_targetEnemyPool.emplace_back(enemy);
}

void SpawnEnemyModule::SpawnBackUpWaveEnemy(BaseEnemy* enemy) {
    SpawnEnemyModule* self = Instance();
    if (!self || !enemy)
        return;
    enemy->Initialize();
    self->_enemyPool.push_back({enemy, false});
    self->_backUpEnemyPool.emplace_back(enemy);
}

void SpawnEnemyModule::SummonBackUpWave() {
    SpawnEnemyModule* self = Instance();
    if (self && AliveCount(self->_backUpEnemyPool) == 0)
        StartBackUp(false);
}

void SpawnEnemyModule::StartBackUp(bool setToCurrent) {
    SpawnEnemyModule* self = Instance();
    if (!self)
        return;
    LogModule::Debug("补充波次开始");
    BaseWave* backUp = GetBackUpWave();
    if (!backUp)
        return;
    // Set before the start, so deaths during it already count for this wave. _currentWaveIndex and
    // _activeWaves are not touched: the index still names the last standard wave.
    if (setToCurrent)
        self->_currentWave = backUp;
    backUp->StartWave();
}

void SpawnEnemyModule::NextWave() {
    SpawnEnemyModule* self = Instance();
    if (!self)
        return;
    // Relies on standard waves being numbered from 1 without gaps. With 3 waves, index 2 passes
    // and starts wave 3, while index 3 stops here. This branch only logs; the win itself is
    // declared in CountStandardKill.
    if (GetStandardWaveCount() < self->_currentWaveIndex + 1) {
        LogModule::Error("所有敌人消灭，游戏结束");
        return;
    }
    const int index = self->_currentWaveIndex + 1;
    self->_currentWaveIndex = index;
    if (BaseWave* next = GetStandardWaveByIndex(index))
        self->MakeCurrentAndStart(next);
}

// Must run before MakeCurrentAndStart, which replaces _currentWave; afterwards the back-up wave
// could no longer be reached from here.
void SpawnEnemyModule::TerminateCurrentBackUp() {
    BaseWave* current = _currentWave.Get();
    if (current && current->WaveType() == EnumWaveType::BackUpWave)
        current->TerminateWave();
}

// Compares pointers and never reads through the one given, so a message naming a wave that is gone
// can be tested. Callers must ask this before any other question to the wave.
bool SpawnEnemyModule::IsKnownWave(const BaseWave* wave) const {
    return wave && std::any_of(_wavesContainer.begin(), _wavesContainer.end(),
                               [wave](const engine::Ref<BaseWave>& w) { return w.Get() == wave; });
}

void SpawnEnemyModule::OnPlayerStepOnWaveTrigger(PlayerStepOnWaveTriggerMessage* msg) {
    BaseWave* wave = msg ? msg->TriggeredWave : nullptr;
    // A trigger of another level's wave, or of a wave already under way, starts nothing.
    if (!GameControlModule::IsGameStarted() || !IsKnownWave(wave) || wave->IsWaveStarted() ||
        wave->IsWaveTerminated())
        return;
    TerminateCurrentBackUp();
    MakeCurrentAndStart(wave);
}

void SpawnEnemyModule::OnPlayerAttackBuilding(PlayerAttackBuildingMessage* msg) {
    if (!GameControlModule::IsGameStarted() || !msg || !msg->AttackedEnemy)
        return;
    // Done before the search, so a hit on a building ends the current reinforcements even when no
    // building wave is left to start.
    TerminateCurrentBackUp();
    const BaseSpawnPoint* point = msg->AttackedEnemy->SpawnPoint();
    for (const engine::Ref<BaseWave>& ref : _wavesContainer) {
        BaseWave* wave = ref.Get();
        if (wave && wave->WaveType() == EnumWaveType::BuildingWave && !wave->IsWaveStarted() &&
            !wave->IsWaveTerminated() && wave->ContainsPoint(point)) {
            MakeCurrentAndStart(wave);
            return;
        }
    }
}

std::vector<float> SpawnEnemyModule::GetBuildingWavePositionX() {
    std::vector<float> positions;
    const SpawnEnemyModule* self = Instance();
    if (!self)
        return positions;
    for (const engine::Ref<BaseWave>& ref : self->_wavesContainer)
        if (ref && ref->WaveType() == EnumWaveType::BuildingWave)
            if (const BaseSpawnPoint* building = static_cast<const BuildingWave*>(ref.Get())->BuildingPoint)
                positions.push_back(building->GetTransform().Position().x);
    return positions;
}

float SpawnEnemyModule::GetEndWaveProgress() {
    const SpawnEnemyModule* self = Instance();
    if (!self || self->_wavesContainer.empty() || self->_totalTargetCount <= 0)
        return 1;
    // Needs GetTargetCount first, since a total of 0 gives 1. Air waves of 10 and 20 before an end
    // wave of 10 give 30 / 40 = 0.75; a level without air waves gives 0.
    int before = 0;
    for (const engine::Ref<BaseWave>& wave : self->_wavesContainer)
        if (wave && wave->WaveType() == EnumWaveType::AirWave && !wave->IsEndWave())
            before += wave->GetTargetCount();
    return static_cast<float>(before) / static_cast<float>(self->_totalTargetCount);
}

void SpawnEnemyModule::GetAliveEnemies(std::vector<BaseRole*>& enemies) {
    AliveEnemyList::GetAliveEnemies(enemies);
}

int SpawnEnemyModule::FinishTargetCount() {
    const SpawnEnemyModule* self = Instance();
    return self ? self->_finishTargetCount : 0;
}

int SpawnEnemyModule::TotalTargetCount() {
    const SpawnEnemyModule* self = Instance();
    return self ? self->_totalTargetCount : 0;
}

const std::vector<engine::Ref<BaseWave>>& SpawnEnemyModule::WavesContainer() {
    // Static, so that the returned reference stays valid when there is no module.
    static const std::vector<engine::Ref<BaseWave>> NONE;
    const SpawnEnemyModule* self = Instance();
    return self ? self->_wavesContainer : NONE;
}

// May be the back-up wave, while CurrentWaveIndex still gives the last standard wave's index.
BaseWave* SpawnEnemyModule::GetWave() {
    const SpawnEnemyModule* self = Instance();
    return self ? self->_currentWave.Get() : nullptr;
}

int SpawnEnemyModule::CurrentWaveIndex() {
    const SpawnEnemyModule* self = Instance();
    return self ? self->_currentWaveIndex : 0;
}

BaseWave* SpawnEnemyModule::GetStandardWaveByIndex(int index) {
    for (const engine::Ref<BaseWave>& wave : WavesContainer())
        if (wave && wave->WaveType() != EnumWaveType::BackUpWave && wave->WaveIndex() == index)
            return wave.Get();
    return nullptr;
}

int SpawnEnemyModule::GetStandardWaveCount() {
    const auto& waves = WavesContainer();
    return static_cast<int>(std::count_if(waves.begin(), waves.end(), [](const engine::Ref<BaseWave>& wave) {
        return wave && wave->WaveType() != EnumWaveType::BackUpWave;
    }));
}

int SpawnEnemyModule::GetBackupWaveCount() {
    const auto& waves = WavesContainer();
    return static_cast<int>(std::count_if(waves.begin(), waves.end(), [](const engine::Ref<BaseWave>& wave) {
        return wave && wave->WaveType() == EnumWaveType::BackUpWave;
    }));
}

// Takes the first in record order, so further back-up waves are counted by GetBackupWaveCount but
// never started as reinforcements.
BaseWave* SpawnEnemyModule::GetBackUpWave() {
    for (const engine::Ref<BaseWave>& wave : WavesContainer())
        if (wave && wave->WaveType() == EnumWaveType::BackUpWave)
            return wave.Get();
    return nullptr;
}

// Deaths do not lower this, and a failed spawn is never part of it.
size_t SpawnEnemyModule::SpawnedCount() {
    const SpawnEnemyModule* self = Instance();
    return self ? self->_enemyPool.size() : 0;
}

// Points at the live pool, which shrinks with each death and may grow with each spawn, so
// iterators into it do not survive either.
const SpawnEnemyModule::EnemyPool* SpawnEnemyModule::TargetEnemies() {
    const SpawnEnemyModule* self = Instance();
    return self ? &self->_targetEnemyPool : nullptr;
}

const SpawnEnemyModule::EnemyPool* SpawnEnemyModule::BackUpEnemies() {
    const SpawnEnemyModule* self = Instance();
    return self ? &self->_backUpEnemyPool : nullptr;
}

engine::SceneObject* SpawnEnemyModule::BattleLayer() {
    SpawnEnemyModule* self = Instance();
    if (!self)
        return BattleScene::FindLayer(BattleScene::BATTLE_LAYER);
    // Looked up again whenever the kept reference is empty, so it also works before the first
    // level is loaded.
    if (!self->_battleLayer)
        self->_battleLayer = BattleScene::FindLayer(BattleScene::BATTLE_LAYER);
    return self->_battleLayer.Get();
}

// Takes effect through IsHalted. Neither loading nor clearing a level resets it, so whoever pauses
// must also resume.
void SpawnEnemyModule::SetPauseEnemy(bool pause) {
    if (SpawnEnemyModule* self = Instance())
        self->_isPauseEnemy = pause;
}

bool SpawnEnemyModule::IsPauseEnemy() {
    const SpawnEnemyModule* self = Instance();
    return self && self->_isPauseEnemy;
}

BaseEnemy* SpawnEnemyModule::CurrentBoss() {
    return _currentBoss.Get();
}

void SpawnEnemyModule::SetCurrentBoss(BaseEnemy* boss) {
    _currentBoss = boss;
}
