/*
 * Keeps the battle camera on the player and turns held move buttons into control presses. The
 * HUD's flags are polled in Update, and LateUpdate then moves the rig toward the player's centre.
 * Both wait until a level is loaded and the game has started, and the follow also pauses during
 * battle animations. The static operations reach the rig through one shared pointer, set in Awake,
 * and do nothing or return null without it. The follow and the shake both use the rig's rotation,
 * so the shake has to end at identity.
 */
#include "battle/world/MoveController.h"

#include "battle/animation/BattleAnimationModule.h"
#include "battle/control/GameControlModule.h"
#include "battle/roles/PlayerModule.h"
#include "battle/world/BattleScene.h"
#include "battle/world/ControllerModule.h"
#include "engine/anim/ShakeOptions.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Device.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/core/GameCommon.h"

namespace {
// More blockers than a battle scene holds, so the query never grows the list.
constexpr size_t BLOCKER_CAPACITY = 8;
// Within this of the target the rig lands on it, so rounding over many equal steps never leaves
// a sliver for one more frame.
constexpr float LANDING_SLACK = 1e-4f;

// A rig scaled to zero along x gives a target of 0 here rather than an infinite or undefined
// position.
float SafeDiv(float a, float b) {
    return b != 0 ? a / b : 0;
}
} // namespace

MoveController::~MoveController() {
    // Only the rig that is current clears the pointer; if a newer one has replaced it in Awake,
    // that one stays reachable.
    if (_instance == this)
        _instance = nullptr;
}

void MoveController::Awake() {
    _instance = this;
    _boxCollider2D = GetSceneObject()->GetComponent<engine::BoxCollider2D>();
    _contactFilter2D.SetLayerMask(engine::Physics2D::GetMask({BLOCKER_LAYER}));
    _contactFilter2D.SetDepth(BLOCKER_MIN_DEPTH, BLOCKER_MAX_DEPTH);
    _moveBlockers.reserve(BLOCKER_CAPACITY);
}

void MoveController::OnDestroy() {
    if (_instance == this)
        _instance = nullptr;
}

void MoveController::Update() {
    if (!GameControlModule::IsGameStarted() || !GameControlModule::IsLevelLoaded())
        return;
    // The two flags are independent: with both buttons held, both presses are sent each frame,
    // left first.
    if (_isPressLeft)
        ControllerModule::ControlBottomOnPress(EnumControl::PressLeft);
    if (_isPressRight)
        ControllerModule::ControlBottomOnPress(EnumControl::PressRight);
}

void MoveController::LateUpdate() {
    if (GameControlModule::IsGameStarted() && GameControlModule::IsLevelLoaded() &&
        !BattleAnimationModule::IsPlay())
        CheckPlayerInsideBox();
}

void MoveController::CheckPlayerInsideBox() {
    const engine::Vector3 centre = PlayerModule::PlayerCenterPosition();
    bool leftBlocked = false;
    bool rightBlocked = false;
    // Without a box collider both sides count as open and the rig follows freely.
    if (engine::BoxCollider2D* box = _boxCollider2D.Get()) {
        box->OverlapCollider(_contactFilter2D, _moveBlockers);
        const float boxX = box->GetBounds().Center().x;
        for (engine::Collider2D* blocker : _moveBlockers) {
            const float blockerX = blocker->GetBounds().Center().x;
            // Sides are judged by centres alone: with the box at 5, a blocker at 9 closes the
            // right and one at 2 the left. One exactly at 5 closes neither.
            if (blockerX > boxX)
                rightBlocked = true;
            else if (blockerX < boxX)
                leftBlocked = true;
        }
    }

    engine::Transform& rig = GetTransform();
    // The player's centre in the rig's own axes: for an unturned, unscaled rig its world x.
    const engine::Vector3 turned = rig.Rotation().Inverse() * centre;
    // A player centre at x 12 under an unturned rig of scale 2 gives a target of 6, which can be
    // compared with the rig's local position.
    const float targetX = SafeDiv(turned.x, rig.LossyScale().x);
    const engine::Vector3 current = rig.LocalPosition();
    // A blocker stops movement only toward its own side, so the rig can still back away from it.
    // The return skips the y and z correction as well.
    if ((leftBlocked && targetX < current.x) || (rightBlocked && targetX > current.x))
        return;

    const engine::Vector3 target{targetX, RESET_Y, RESET_Z};
    const float step = GameCommon::MoveSpeedPerFrame(PlayerModule::PlayerMoveSpeed() + FOLLOW_SPEED_MARGIN);
    const engine::Vector3 toTarget = target - current;
    const float distance = toTarget.Length();
    // Landing within one step prevents overshoot and keeps a zero distance out of the division
    // below. With a step of 0.1 and 0.4 to go, the other branch covers a quarter of the way.
    if (distance <= step + LANDING_SLACK)
        rig.SetLocalPosition(target);
    else
        rig.SetLocalPosition(current + toTarget * (step / distance));
}

void MoveController::ResetPlayerMove() {
    if (MoveController* self = _instance) {
        self->_isPressLeft = false;
        self->_isPressRight = false;
    }
}

void MoveController::ResetCamera() {
    if (MoveController* self = _instance)
        self->GetTransform().SetPosition({RESET_X, RESET_Y, RESET_Z});
    // A zoom left by a cut-scene must not carry into the next level.
    if (engine::Camera* camera = RigCamera())
        camera->SetSize(BattleScene::CAMERA_SIZE);
}

engine::Camera* MoveController::RigCamera() {
    MoveController* self = _instance;
    return self ? self->GetSceneObject()->GetComponentInChildren<engine::Camera>(true) : nullptr;
}

void MoveController::ShakeCamera() {
    MoveController* self = _instance;
    if (!self)
        return;
    engine::Transform& rig = self->GetTransform();
    // A new hurt restarts the shake from rest rather than from the middle of the last one.
    self->_shake.Kill();
    rig.SetLocalRotation(engine::Quaternion::Identity());
    engine::ShakeOptions options;
    options.strength = engine::Vector3{SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH};
    options.vibrato = SHAKE_VIBRATO;
    options.randomness = SHAKE_RANDOMNESS;
    options.fadeOut = true;
    options.mode = engine::EnumShakeRandomness::Full;
    // The last shaken angle is replaced by exact identity; a leftover tilt would also skew the
    // target that CheckPlayerInsideBox computes through the rig's rotation.
    self->_shake = engine::Tweens::ShakeRotation(rig, SHAKE_SECONDS, options).OnComplete([self] {
        self->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    });
    engine::Device::Vibrate();
}
