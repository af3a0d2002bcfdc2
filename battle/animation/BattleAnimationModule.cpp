/*
 * Plays a cut-scene by filling a list with pooled tracks and ticking them until the row's duration
 * has passed. Play builds the scene, Update drives it, and Clear ends it, whether time ran out or
 * someone asked. The static calls reach the state through Instance and do nothing, or return an
 * empty value, without a module. The camera size and rig position are taken as a scene begins; the
 * size is put back by Clear, while the position serves as the origin for camera moves.
 */
#include "battle/animation/BattleAnimationModule.h"

#include "battle/animation/BattleAnimationPool.h"
#include "battle/animation/CameraTrack.h"
#include "battle/animation/PerformanceTrack.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/BaseEnemy.h"
#include "battle/world/BulletModule.h"
#include "battle/world/MoveController.h"
#include "battle/world/SpawnEnemyModule.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/config/CameraControllerTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/core/GameCommon.h"
#include "framework/core/GameMessagePool.h"
#include "framework/ui/HideGameUIMessage.h"
#include "framework/ui/UIModule.h"

BattleAnimationModule::BattleAnimationModule() {
    _baTracks.reserve(RESERVED_TRACKS);
}

BattleAnimationModule::~BattleAnimationModule() = default;

void BattleAnimationModule::InitModule() {
    if (!_pool)
        _pool = std::make_unique<BattleAnimationPool>();
}

void BattleAnimationModule::DeinitModule() {
    // Comes before the pool is dropped, because Clear hands the tracks back to it.
    Clear();
    _pool.reset();
}

void BattleAnimationModule::Play(int id) {
    BattleAnimationModule* self = Instance();
    if (!self || !GameControlModule::IsGameStarted())
        return;
    const CameraControllerTemplate* row = CameraControllerConfig::GetDataByKey(id);
    if (!row)
        return;
    const bool wasPlaying = self->_isPlay;
    // Two scenes at once would fight over the camera and the boss: the new one replaces the old.
    self->ReleaseTracks();
    // A scene that replaces another keeps the first one's origin and size, since the rig may
    // already be moved and zoomed. If the view was 5 and the first scene had brought it to 3,
    // Clear still restores 5.
    if (!wasPlaying) {
        self->_hasCameraSize = false;
        if (const engine::Camera* camera = MoveController::RigCamera()) {
            self->_cameraSize = camera->Size();
            self->_hasCameraSize = true;
        }
        self->_sceneOrigin = {};
        if (const MoveController* rig = MoveController::Instance()) {
            const engine::Vector3 at = rig->GetTransform().Position();
            self->_sceneOrigin = {at.x, at.y};
        }
    }
    self->_endTime = static_cast<float>(row->Duration) / 1000.0f;
    self->AddTracks<CameraTrack>(GameCommon::SplitStringToInt32ListByCommon(row->ImportCameraScript));
    self->AddTracks<PerformanceTrack>(
        GameCommon::SplitStringToInt32ListByCommon(row->ImportPeformanceScript));
    self->_elapsedTime = 0;
    self->_isPlay = true;
    // If the battle is paused at this moment, the next Update sees the difference and pauses the
    // new tracks.
    self->_isPaused = false;
    MoveController::ResetPlayerMove();
    BulletModule::Clear();
    // A replaced scene has already hidden the HUD, so one hide message is matched by one show
    // message from Clear.
    if (!wasPlaying)
        SendHideGameUI(true);
}

template <class Track> void BattleAnimationModule::AddTracks(const std::vector<int>& ids) {
    for (int id : ids) {
        Track* track = BattleAnimationPool::Get<Track>();
        // Without a track the remaining ids are dropped; the scene still runs its full duration
        // with the tracks it has.
        if (!track)
            return;
        track->Initialize(id);
        _baTracks.push_back(track);
    }
}

void BattleAnimationModule::Update() {
    if (!_isPlay)
        return;
    // The pause button stops the scene where it stands, tweens and all.
    const bool paused = GameControlModule::IsBattlePaused();
    // Tracks are told only when the state changes, not on every frame of a pause.
    if (paused != _isPaused) {
        _isPaused = paused;
        for (BaseBATrack* track : _baTracks)
            paused ? track->Pause() : track->Resume();
    }
    if (paused)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    for (BaseBATrack* track : _baTracks)
        track->UpdateByModule(deltaTime);
    _elapsedTime += deltaTime;
    // _isPlay is read again after this tick, in case it ended the scene.
    if (BaseEnemy* boss = SpawnEnemyModule::CurrentBoss())
        boss->UpdateByModule();
    // The controller row's duration ends the scene, whatever its tracks' own end times.
    if (_isPlay && _elapsedTime + TIME_EPSILON >= _endTime)
        Clear();
}

void BattleAnimationModule::Clear() {
    BattleAnimationModule* self = Instance();
    if (!self)
        return;
    // Clear may be called with no scene running; the HUD message is then left out, as nothing was
    // hidden.
    const bool wasPlaying = self->_isPlay;
    self->ReleaseTracks();
    self->_isPlay = false;
    self->_isPaused = false;
    self->_elapsedTime = 0;
    self->_endTime = 0;
    // A zoom belongs to its scene: the battle after it, and the next level, see the usual view.
    if (self->_hasCameraSize) {
        if (engine::Camera* camera = MoveController::RigCamera())
            camera->SetSize(self->_cameraSize);
        // Lowered so that a second Clear does not overwrite a size set since.
        self->_hasCameraSize = false;
    }
    // By now the tracks are gone and IsPlay is false, so an override sees the scene as over.
    self->OnClear();
    if (wasPlaying)
        SendHideGameUI(false);
}

void BattleAnimationModule::ReleaseTracks() {
    for (BaseBATrack* track : _baTracks) {
        // Each track stops its own work before it returns to the pool, where another scene may
        // take it.
        track->DeInitialize();
        BattleAnimationPool::Release(track);
    }
    _baTracks.clear();
}

void BattleAnimationModule::SendHideGameUI(bool isStart) {
    if (auto* msg = GameMessagePool::Get<HideGameUIMessage>()) {
        msg->Asssmble(isStart);
        UIModule::DispatchMsg(msg);
    }
}

engine::Vector2 BattleAnimationModule::SceneOrigin() {
    const BattleAnimationModule* self = Instance();
    return self ? self->_sceneOrigin : engine::Vector2{};
}

float BattleAnimationModule::ElapsedTime() {
    const BattleAnimationModule* self = Instance();
    return self ? self->_elapsedTime : 0;
}

float BattleAnimationModule::EndTime() {
    const BattleAnimationModule* self = Instance();
    return self ? self->_endTime : 0;
}

// This is the live list, not a copy: Play and Clear change it, so don't hold its elements across
// those calls.
const std::vector<BaseBATrack*>* BattleAnimationModule::Tracks() {
    const BattleAnimationModule* self = Instance();
    return self ? &self->_baTracks : nullptr;
}
