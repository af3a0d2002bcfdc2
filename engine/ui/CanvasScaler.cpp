/*
 * Works out the screen pixels per canvas unit, either as a fixed factor or from the screen and
 * reference sizes, and loads the settings for both.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/FieldReader.h"

namespace engine {

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match) {
    // The logarithms below need positive ratios, so an empty size gives a neutral factor.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 1;
    float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
    // Blending logarithms yields a geometric mean. For a 2160 x 1920 screen against 1080 x 1920
    // the logs are 1 and 0, so match 0.5 gives about 1.41, not 1.5.
    return std::exp2(logW + (logH - logW) * match);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (_mode == EnumCanvasScaleMode::ConstantPixelSize)
        return _scaleFactor;
    return ScaleWithScreenSize(screenSize, _reference, _match);
}

void CanvasScaler::ReadFields(const FieldReader& fields) {
    std::string mode;
    if (fields.Read("uiScaleMode", mode)) {
        if (mode == "constantPixelSize")
            _mode = EnumCanvasScaleMode::ConstantPixelSize;
        else if (mode == "scaleWithScreenSize")
            _mode = EnumCanvasScaleMode::ScaleWithScreenSize;
        else
            fields.Fail("uiScaleMode", "expected \"constantPixelSize\" or \"scaleWithScreenSize\"");
    }
    fields.Read("referenceResolution", _reference);
    float v = 0;
    if (fields.Read("matchWidthOrHeight", v))
        SetMatchWidthOrHeight(v);
    if (fields.Read("scaleFactor", v))
        SetScaleFactor(v);
}

} // namespace engine
