#pragma once
#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"

// What every projectile ticked in one frame shares: the frame's step and the main camera, read
// once per frame rather than once per projectile.
struct FlyFrame {
    float DeltaTime = 0;
    bool HasCamera = false;
    engine::Vector2 CameraPosition;
    // The camera's view in world units (the box around it when the camera is turned).
    engine::Bounds View;

    // The main camera as it stands now; without one no projectile is judged by the camera.
    static FlyFrame Capture(float deltaTime);
};
