#pragma once
#include <string>
#include <vector>

#include "engine/core/Problem.h"
#include "engine/core/Vector.h"

struct SDL_Surface;

namespace engine {

enum class EnumVectorShapeType { Undefined = 0, Rect, RoundRect, Circle, Ellipse, Polygon, Line, Polyline };

// A picture described as shapes in JSON, rasterised once to a texture.
//
// File format (one JSON object; coordinates in pixels of the picture, origin top-left, y down):
//   {
//     "width": 128, "height": 64,          required, 1..4096
//     "pixelsPerUnit": 100,                optional (default 100): size of the sprite in the world
//     "pivot": [0.5, 0.5],                 optional (default centre), 0..1 from the bottom-left
//     "border": [8, 8, 8, 8],              optional: left, bottom, right, top pixels for sliced drawing
//     "shapes": [                          drawn in order, later shapes over earlier ones
//       { "type": "rect",      "x": 0, "y": 0, "w": 10, "h": 10, ... },
//       { "type": "roundRect", "x": 0, "y": 0, "w": 10, "h": 10, "radius": 4, ... },
//       { "type": "circle",    "cx": 5, "cy": 5, "r": 5, ... },
//       { "type": "ellipse",   "cx": 5, "cy": 5, "rx": 5, "ry": 3, ... },
//       { "type": "polygon",   "points": [[0, 0], [10, 0], [5, 8]], ... },
//       { "type": "line",      "points": [[0, 0], [10, 10]], "width": 2, ... },
//       { "type": "polyline",  "points": [[0, 0], [5, 5], [10, 0]], "width": 2, "closed": false, ... }
//     ]
//   }
// Every shape takes "fill": a colour (for line and polyline, the colour of the stroke; omitted
// or null means no fill), and optionally "outline": a colour with "outlineWidth" (default 1),
// a stroke centred on the shape's edge. Colours are "#rrggbb" or "#rrggbbaa".
// Lines and polylines have round joins and caps.
class VectorPicture {
public:
    struct Shape {
        EnumVectorShapeType type = EnumVectorShapeType::Undefined;
        std::vector<Vector2> points; // polygon, line and polyline
        float x = 0, y = 0, w = 0, h = 0, radius = 0, rx = 0, ry = 0;
        float width = 1;
        bool closed = false;
        bool hasFill = false;
        Color fill;
        bool hasOutline = false;
        Color outline;
        float outlineWidth = 1;
    };

    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    std::vector<Shape> shapes;

    // The problem names the file, the shape and the field. Coordinates and sizes beyond
    // ShapeRasterizer::MAX_COORDINATE (or not finite) are refused.
    static Result<VectorPicture> Parse(const std::string& text, const std::string& fileName);
    static Result<VectorPicture> ReadFile(const std::string& path);
    // A new ARGB8888 surface with the shapes drawn; null if it cannot be made.
    SDL_Surface* Rasterise() const;
};

} // namespace engine
