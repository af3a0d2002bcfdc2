/*
 * Derives one scale and a centred viewport in SetSize; both conversions read them, so they are
 * right only for the size last set.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    // Sizes below 1 are raised, which keeps the scale above zero for the division in
    // ScreenToCanvas.
    _width = std::max(1, width);
    _height = std::max(1, height);
    float w = static_cast<float>(_width), h = static_cast<float>(_height);
    // The tighter axis decides: 1080x2400 gives min(1, 1.25) = 1 and bands of 240 pixels.
    _canvasScale = std::min(w / REFERENCE_WIDTH, h / REFERENCE_HEIGHT);
    float vw = REFERENCE_WIDTH * _canvasScale, vh = REFERENCE_HEIGHT * _canvasScale;
    _viewport = {(w - vw) * 0.5f, (h - vh) * 0.5f, vw, vh};
}

Vector2 Screen::ScreenToCanvas(Vector2 screen) {
    // The viewport's bottom edge in y-up screen space.
    float bottom = static_cast<float>(_height) - _viewport.Bottom();
    return {(screen.x - _viewport.x) / _canvasScale, (screen.y - bottom) / _canvasScale};
}

Vector2 Screen::CanvasToScreen(Vector2 canvas) {
    float bottom = static_cast<float>(_height) - _viewport.Bottom();
    return {canvas.x * _canvasScale + _viewport.x, canvas.y * _canvasScale + bottom};
}

} // namespace engine
