/*
 * Turns one camera-script row into up to three tweens: a shake and a move of the camera rig, and a
 * change of the camera's size. Initialize reads the row's times, UpdateByModule waits for the
 * start time, and Start creates the tweens, which then run on their own. The track keeps their
 * handles so that it can pause, resume or kill them with the scene.
 */
#include "battle/animation/CameraTrack.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/animation/BattleAnimationModule.h"
#include "battle/world/MoveController.h"
#include "engine/anim/ShakeOptions.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/config/CameraScriptTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/core/GameCommon.h"

namespace {
constexpr float SHAKE_RANDOMNESS = 90;

float Seconds(int ms) {
    return static_cast<float>(ms) / 1000.0f;
}
} // namespace

void CameraTrack::Reset() {
    BaseBATrack::Reset();
    // Forgets the last scene's row and tweens before reuse. Stopping the tweens is left to
    // DeInitialize, which the module calls before it releases a track.
    _cameraScriptTemplate = nullptr;
    _shakeCamera = {};
    _moveCamera = {};
    _changeView = {};
}

void CameraTrack::Initialize(int id) {
    BaseBATrack::Initialize(id);
    const CameraScriptTemplate* row = CameraScriptConfig::GetDataByKey(id);
    if (!row)
        return;
    _cameraScriptTemplate = row;
    // A StartTime of 500 and a Duration of 2000 give a track from 0.5 s to 2.5 s.
    _startTime = Seconds(row->StartTime);
    _endTime = _startTime + Seconds(row->Duration);
}

void CameraTrack::DeInitialize() {
    // Only a shake still running leaves the rig tilted. It is killed before the rotation is reset,
    // so that no later step of it turns the rig again.
    if (_shakeCamera.IsActive()) {
        _shakeCamera.Kill();
        if (MoveController* rig = MoveController::Instance())
            rig->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    _moveCamera.Kill();
    _changeView.Kill();
}

void CameraTrack::UpdateByModule(float deltaTime) {
    _elapsedTime += deltaTime;
    // _isStart makes this happen once per scene, however many updates follow.
    if (_startTime <= _elapsedTime + BattleAnimationModule::TIME_EPSILON && !_isStart)
        Start();
}

void CameraTrack::Start() {
    // Marks the track started before the checks below, so one without a rig or row is not tried
    // again on each update.
    BaseBATrack::Start();
    MoveController* rigController = MoveController::Instance();
    const CameraScriptTemplate* row = _cameraScriptTemplate;
    if (!rigController || !row)
        return;
    engine::Transform& rig = rigController->GetTransform();
    if (row->IsShake) {
        // The text holds strength, then vibrato: "2,15" gives 2 on all three axes and 15, while
        // "2" alone keeps the default vibrato of 10.
        const std::vector<std::string> param = GameCommon::SplitStringToArrayByComma(row->ShakeParam);
        const float strength = param.empty() ? 0.0f : std::strtof(param[0].c_str(), nullptr);
        const int vibrato =
            param.size() > 1 ? static_cast<int>(std::strtol(param[1].c_str(), nullptr, 10)) : 10;
        engine::ShakeOptions options;
        options.strength = engine::Vector3{strength, strength, strength};
        options.vibrato = vibrato;
        options.randomness = SHAKE_RANDOMNESS;
        options.fadeOut = true;
        _shakeCamera = engine::Tweens::ShakeRotation(rig, Seconds(row->ShakeDuration), options)
                           .SetDelay(Seconds(row->ShakeDelay))
                           .SetEase(engine::EnumEase::Linear);
    }
    if (row->IsMove) {
        // Rows serve any level, so the move is measured from where the view stood when the
        // scene began; the rig's follow brings the camera back afterwards.
        const engine::Vector2 to = GameCommon::SplitStringToVector2ByComma(row->MoveToPosition);
        const engine::Vector2 origin = BattleAnimationModule::SceneOrigin();
        // With the origin at (10, 4) and a MoveToPosition of "3,-1", the rig goes to (13, 3), at
        // the fixed depth RESET_Z.
        _moveCamera = engine::Tweens::Move(rig, {origin.x + to.x, origin.y + to.y, MoveController::RESET_Z},
                                           Seconds(row->MoveDuration))
                          .SetDelay(Seconds(row->MoveDelay))
                          .SetEase(engine::EnumEase::Linear);
    }
    if (row->IsChangeCameraSize) {
        if (engine::Camera* camera = MoveController::RigCamera()) {
            // The callbacks run after this method has returned, so they hold a Ref and test it
            // each time instead of relying on the raw pointer.
            engine::Ref<engine::Camera> view(camera);
            _changeView = engine::Tweens::To([view] { return view ? view->Size() : 0.0f; },
                                             [view](float size) {
                                                 if (engine::Camera* c = view.Get())
                                                     c->SetSize(size);
                                             },
                                             row->CameraSize, Seconds(row->CameraDuration))
                              .SetTarget(camera->GetSceneObject())
                              .SetDelay(Seconds(row->CameraSizeDelay))
                              .SetEase(engine::EnumEase::Linear);
        }
    }
}

// Only the tweens need stopping: the track's own clock stands still because the module skips its
// update during a pause.
void CameraTrack::Pause() {
    _shakeCamera.Pause();
    _moveCamera.Pause();
    _changeView.Pause();
}

void CameraTrack::Resume() {
    _shakeCamera.Play();
    _moveCamera.Play();
    _changeView.Play();
}
