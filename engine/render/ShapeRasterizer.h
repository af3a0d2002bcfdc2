#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// Anti-aliased polygon filling into a premultiplied float RGBA canvas, for pictures made of
// shapes. Polygons of one Fill are united (non-zero winding after orienting them alike).
class ShapeRasterizer {
public:
    using Polygon = std::vector<Vector2>;
    // Points beyond this (or not finite) cannot be drawn: a polygon holding one is left out, so that
    // no area, crossing or span can overflow to infinity or NaN.
    static constexpr float MAX_COORDINATE = 1000000.0f;

    ShapeRasterizer(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }

    void Fill(const std::vector<Polygon>& polygons, Color color);
    // Writes straight-alpha ARGB8888 pixels (row pitch = width * 4).
    void CopyTo(uint32_t* pixels) const;
    Color PixelAt(int x, int y) const;

    // Shape outlines as polygons, in pixel coordinates.
    static Polygon Ellipse(Vector2 centre, float rx, float ry);
    static Polygon RoundedRect(float x, float y, float w, float h, float radius);
    // A stroke of the given width along the points, with round joins and caps.
    static void Stroke(const Polygon& points, bool closed, float width, std::vector<Polygon>& out);

private:
    int _width;
    int _height;
    std::vector<float> _rgba; // premultiplied
    std::vector<float> _coverage;
};

} // namespace engine
