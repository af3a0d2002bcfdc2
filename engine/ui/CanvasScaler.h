#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

enum class EnumCanvasScaleMode { Undefined = 0, ConstantPixelSize, ScaleWithScreenSize };

// Sizes a canvas from the screen: with ScaleWithScreenSize the canvas keeps the reference
// resolution's width (match 0), height (match 1) or a blend between them in log space.
//
// Template fields: uiScaleMode ("constantPixelSize" | "scaleWithScreenSize"),
// referenceResolution ([w, h], default [1080, 1920]), matchWidthOrHeight (0..1),
// scaleFactor (constant pixel size).
class CanvasScaler : public Component {
public:
    static constexpr const char* TYPE = "CanvasScaler";

    // Screen pixels per canvas unit for a screen (or viewport) of that pixel size.
    float ScaleFactorFor(Vector2 screenSize) const;
    static float ScaleWithScreenSize(Vector2 screenSize, Vector2 reference, float match);

    EnumCanvasScaleMode ScaleMode() const { return _mode; }
    void SetScaleMode(EnumCanvasScaleMode mode) { _mode = mode; }
    Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 r) { _reference = r; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m < 0 ? 0 : m > 1 ? 1 : m; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float s) { _scaleFactor = s > 0.0001f ? s : 0.0001f; }

    void ReadFields(const FieldReader& fields) override;

private:
    EnumCanvasScaleMode _mode = EnumCanvasScaleMode::ScaleWithScreenSize;
    Vector2 _reference{1080, 1920};
    float _match = 0;
    float _scaleFactor = 1;
};

} // namespace engine
