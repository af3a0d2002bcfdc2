#include "battle/world/FlyFrame.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

FlyFrame FlyFrame::Capture(float deltaTime) {
    FlyFrame frame;
    frame.DeltaTime = deltaTime;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return frame;
    const engine::Transform& transform = camera->GetTransform();
    const engine::Vector2 centre = transform.Position().XY() + camera->ShakeOffset();
    const engine::RectF viewport = engine::Screen::Viewport();
    const float halfHeight = camera->Size();
    const float halfWidth = viewport.h > 0 ? halfHeight * viewport.w / viewport.h : halfHeight;
    const engine::Vector2 right = transform.Right().XY() * halfWidth;
    const engine::Vector2 up = transform.Up().XY() * halfHeight;
    const engine::Vector2 extents{std::abs(right.x) + std::abs(up.x), std::abs(right.y) + std::abs(up.y)};
    frame.HasCamera = true;
    frame.CameraPosition = transform.Position().XY();
    frame.View = engine::Bounds::FromCenter(centre, extents);
    return frame;
}
