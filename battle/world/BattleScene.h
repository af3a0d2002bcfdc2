#pragma once
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

// The battle's standing scene, built once with the main scene: the camera rig with its box and
// the battle camera (with the grey filter) under it, and the blocker that keeps the camera from
// showing what lies before a level's start.
//
//   BattleScene
//     CameraRig        (0, 0, -100)  BoxCollider2D (trigger, the camera's view), MoveController
//       BattleCamera                 Camera (tag MainCamera), GreyedOutEffect
//     CameraBlockerLeft (-5.9, 0, 0) BoxCollider2D (trigger) on the layer "CameraBlocker"
//     MoveBlockerLeft   (-5.9, 0, 0) BoxCollider2D on the layer "MoveBlocker", tag "MoveBlocker",
//                                    active in ground battles only: the craft cannot walk back out
//                                    of the level's start (air battles spawn enemies on that side)
//     SceneLayer                    the level's scenery
//     BattleLayer                   the player's craft, the enemies and their projectiles
class BattleScene {
public:
    static constexpr const char* ROOT_NAME = "BattleScene";
    static constexpr const char* RIG_NAME = "CameraRig";
    static constexpr const char* CAMERA_NAME = "BattleCamera";
    static constexpr const char* CAMERA_TAG = "MainCamera";
    static constexpr const char* LEFT_BLOCKER_NAME = "CameraBlockerLeft";
    static constexpr const char* LEFT_MOVE_BLOCKER_NAME = "MoveBlockerLeft";
    static constexpr const char* MOVE_BLOCKER = "MoveBlocker";
    static constexpr const char* SCENE_LAYER = "SceneLayer";
    static constexpr const char* BATTLE_LAYER = "BattleLayer";
    // Half the visible height; the width follows the portrait 1080 x 1920 screen.
    static constexpr float CAMERA_SIZE = 9.6f;
    static constexpr float VIEW_WIDTH = CAMERA_SIZE * 2 * 1080 / 1920;
    static constexpr float VIEW_HEIGHT = CAMERA_SIZE * 2;
    // Overlaps the rig's box a little while the rig stands at x 0, so the camera stops there.
    static constexpr float LEFT_BLOCKER_WIDTH = 1.2f;
    static constexpr float LEFT_BLOCKER_X = -VIEW_WIDTH / 2 - 0.5f;

    // Builds the scene under a new root (needs the physics world) and returns the root.
    static engine::SceneObject* Build();
    // The level's start stops the craft in ground battles only.
    static void SetGroundStart(bool ground);
    // SCENE_LAYER or BATTLE_LAYER of the built scene; null before it is built.
    static engine::SceneObject* FindLayer(std::string_view name);
};
