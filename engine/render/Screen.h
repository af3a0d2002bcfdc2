#pragma once
#include "engine/core/Vector.h"
#include "engine/render/RectF.h"

namespace engine {

constexpr int REFERENCE_WIDTH = 1080;
constexpr int REFERENCE_HEIGHT = 1920;

// The drawable output and the letterboxed viewport that shows the portrait reference canvas.
// Screen space: output pixels, origin at the bottom-left corner, y up.
// Canvas space: reference units 0..1080 x 0..1920, origin bottom-left, y up; the viewport
// is the largest centred rectangle of the reference aspect that fits the output.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    // Set by the renderer whenever the output size changes; tests may set it too.
    static void SetSize(int width, int height);
    // Output pixels per window point on each axis (high-density displays), for mouse input.
    static Vector2 PointScale() { return _pointScale; }
    static void SetPointScale(Vector2 scale) { _pointScale = scale; }

    // Viewport in output pixels with a top-left origin (as the renderer draws).
    static RectF Viewport() { return _viewport; }
    // Output pixels per canvas unit.
    static float CanvasScale() { return _canvasScale; }

    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);
    // Screen space (y up) to output pixel coordinates (y down) and back.
    static Vector2 ScreenToPixel(Vector2 screen) {
        return {screen.x, static_cast<float>(_height) - screen.y};
    }
    static Vector2 PixelToScreen(Vector2 pixel) { return {pixel.x, static_cast<float>(_height) - pixel.y}; }

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline Vector2 _pointScale{1, 1};
    static inline RectF _viewport{0, 0, 540, 960};
    static inline float _canvasScale = 0.5f;
};

} // namespace engine
