#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Problem.h"
#include "engine/core/Vector.h"

namespace engine {

enum class EnumSkeletonAttachment { Undefined = 0, Rect, Circle, Ellipse, Polygon, RoundedRect, Picture };

// What a slot shows: a vector shape or a picture, placed in its bone's space by a local offset,
// rotation and scale. Shapes are turned into triangles once, when the skeleton is read.
struct SkeletonAttachment {
    std::string Name;
    EnumSkeletonAttachment Type = EnumSkeletonAttachment::Undefined;
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    float Width = 0, Height = 0; // rect, ellipse, rounded rect, picture
    float Radius = 0;            // circle
    float CornerRadius = 0;      // rounded rect
    std::vector<Vector2> Points; // polygon, in attachment space
    bool HasFill = true;
    Color Fill = Color::White(); // also the picture's tint
    Color Outline = Color::Black();
    float OutlineWidth = 0;
    std::string Picture; // picture address

    // Triangles in bone space, each vertex with its own colour (fill or outline).
    std::vector<Vector2> MeshPositions;
    std::vector<Color> MeshColors;
    std::vector<uint16_t> MeshIndices;
    // The picture's quad in bone space: bottom-left, bottom-right, top-right, top-left.
    Vector2 Corners[4];

    // Builds the mesh (or the picture quad); the problem says why a shape cannot be drawn.
    Status Build();
    // Attachment space to bone space.
    Vector2 ToBone(Vector2 p) const;
};

} // namespace engine
