#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"

namespace engine {

// Orthographic 2D camera. It looks along +z from its transform's position (plus the shake
// offset), turned by the transform's rotation; Size is half the visible height in world
// units, and the width follows the letterboxed viewport's aspect.
// Screen points are output pixels from the bottom-left (see Screen).
class Camera : public Component {
public:
    static constexpr const char* TYPE = "Camera";
    ~Camera() override;

    // The camera tagged "MainCamera", else the first live camera; null when none.
    static Camera* Main();

    float Size() const { return _size; }
    void SetSize(float size) { _size = size > 0.0001f ? size : 0.0001f; }
    Vector2 ShakeOffset() const { return _shake; }
    void SetShakeOffset(Vector2 offset) { _shake = offset; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    // Full-screen grey filter on what this camera draws: 0 colour, 1 fully grey.
    float GreyScaleAmount() const { return _grey; }
    void SetGreyScaleAmount(float amount);

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the input is the distance in front of the camera, as the result's z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector2 WorldToViewportPoint(Vector3 world) const;
    // World to output pixels (top-left origin), as the renderer draws.
    Affine2 WorldToPixel() const;
    // World units per output pixel is 1 / this.
    float PixelsPerUnit() const;

    void OnEnable() override;
    void OnDisable() override;
    // size, backgroundColor, greyScaleAmount.
    void ReadFields(const FieldReader& fields) override;

private:
    Affine2 WorldToView() const;

    static inline std::vector<Camera*> _live;
    float _size = 5;
    Vector2 _shake;
    Color _background{0, 0, 0, 1};
    float _grey = 0;
};

} // namespace engine
