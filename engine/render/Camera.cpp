/*
 * Converts between world positions, output pixels and viewport fractions for an orthographic view,
 * and keeps the list of enabled cameras that Main searches. The point conversions go through
 * WorldToPixel, which puts the inverted camera pose under a scale taken from the viewport height.
 * No matrix is kept, so a changed transform, shake or size counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* c : _live)
        if (c->GetSceneObject()->CompareTag("MainCamera"))
            return c;
    // The list keeps the order of enabling, so the fallback is the camera enabled longest.
    return _live.empty() ? nullptr : _live.front();
}

Camera::~Camera() {
    std::erase(_live, this);
}

void Camera::SetGreyScaleAmount(float amount) {
    _grey = std::clamp(amount, 0.0f, 1.0f);
}

void Camera::OnEnable() {
    // Enabling twice in a row must not list the camera twice.
    if (std::find(_live.begin(), _live.end(), this) == _live.end())
        _live.push_back(this);
}

void Camera::OnDisable() {
    std::erase(_live, this);
}

void Camera::ReadFields(const FieldReader& fields) {
    // Going through the setter keeps the size at 0.0001 or more, so PixelsPerUnit has no zero
    // divisor.
    float size = _size;
    if (fields.Read("size", size))
        SetSize(size);
    fields.Read("backgroundColor", _background);
    float grey = _grey;
    if (fields.Read("greyScaleAmount", grey))
        SetGreyScaleAmount(grey);
}

Affine2 Camera::WorldToView() const {
    // Only the turn about z matters in 2D: the view's x axis is the camera's right.
    const Transform& t = GetTransform();
    Vector3 right = t.Right(), up = t.Up();
    Vector3 p = t.Position();
    Affine2 viewToWorld =
        Affine2::FromAxes({right.x, right.y}, {up.x, up.y}, {p.x + _shake.x, p.y + _shake.y});
    return viewToWorld.Inverse();
}

float Camera::PixelsPerUnit() const {
    return Screen::Viewport().h / (2 * _size);
}

Affine2 Camera::WorldToPixel() const {
    RectF vp = Screen::Viewport();
    float ppu = PixelsPerUnit();
    // View y points up and pixel y down, hence -ppu. With an 800 by 600 viewport at 0,0 and size
    // 5, ppu is 60 and view point (1, 1) lands on pixel (460, 240).
    Affine2 viewToPixel{ppu, 0, 0, -ppu, vp.x + vp.w * 0.5f, vp.y + vp.h * 0.5f};
    return viewToPixel * WorldToView();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 pixel = WorldToPixel().Apply(world.XY());
    Vector2 screen = Screen::PixelToScreen(pixel);
    return {screen.x, screen.y, world.z - GetTransform().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 world = WorldToPixel().Inverse().Apply(Screen::ScreenToPixel(screen.XY()));
    return {world.x, world.y, GetTransform().Position().z + screen.z};
}

Vector2 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector2 pixel = WorldToPixel().Apply(world.XY());
    RectF vp = Screen::Viewport();
    return {(pixel.x - vp.x) / vp.w, 1 - (pixel.y - vp.y) / vp.h};
}

} // namespace engine
