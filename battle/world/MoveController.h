#pragma once
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactFilter2D.h"

namespace engine {
class BoxCollider2D;
class Camera;
class Collider2D;
} // namespace engine

// The battle camera rig: it turns the HUD's held move buttons into player input every frame,
// follows the player along x a little faster than the player flies, stops at camera blockers,
// and shakes when the player is hurt. The static operations act on the rig when there is one.
class MoveController : public engine::Component {
public:
    static constexpr const char* TYPE = "MoveController";
    // Where the rig stands at the start of a level.
    static constexpr float RESET_X = 0;
    static constexpr float RESET_Y = 0;
    static constexpr float RESET_Z = -100;
    // The camera catches up at the player's speed plus this, per second.
    static constexpr float FOLLOW_SPEED_MARGIN = 1;
    static constexpr const char* BLOCKER_LAYER = "CameraBlocker";
    // Blockers are looked for in this depth range only.
    static constexpr float BLOCKER_MIN_DEPTH = 0;
    static constexpr float BLOCKER_MAX_DEPTH = 1000;
    static constexpr float SHAKE_SECONDS = 0.3f;
    static constexpr float SHAKE_STRENGTH = 0.25f;
    static constexpr int SHAKE_VIBRATO = 25;
    static constexpr float SHAKE_RANDOMNESS = 10;

    ~MoveController() override;

    static MoveController* Instance() { return _instance; }

    // Forgets every held move button.
    static void ResetPlayerMove();
    // Puts the rig back at (0, 0, -100) and the camera back at its usual size.
    static void ResetCamera();
    // The battle camera under the rig; null without a rig.
    static engine::Camera* RigCamera();
    // The player was hurt: a short rotation shake and one vibration.
    static void ShakeCamera();

    // Set by the HUD's buttons on press, cleared on release.
    bool IsPressLeft() const { return _isPressLeft; }
    void SetPressLeft(bool pressed) { _isPressLeft = pressed; }
    bool IsPressRight() const { return _isPressRight; }
    void SetPressRight(bool pressed) { _isPressRight = pressed; }
    // Either button is held (the tentacle legs read it).
    bool IsRotating() const { return _isPressLeft || _isPressRight; }

    // Follows the player's centre unless a blocker stands on that side.
    void CheckPlayerInsideBox();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline MoveController* _instance = nullptr;
    engine::Ref<engine::BoxCollider2D> _boxCollider2D;
    engine::ContactFilter2D _contactFilter2D;
    // Filled by every frame's blocker query; kept to spare the allocation.
    std::vector<engine::Collider2D*> _moveBlockers;
    engine::Tween _shake;
    bool _isPressLeft = false;
    bool _isPressRight = false;
};
