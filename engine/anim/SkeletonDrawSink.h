#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

struct SkeletonVertex {
    Vector2 Position; // world units
    Color Tint;       // already multiplied by the slot colour and the skeleton's tint
};

// Where in the frame a skeleton draws: the renderer's sorting layer and order, and the
// object's world z.
struct SkeletonDrawOrder {
    const std::string* SortingLayer = nullptr;
    int SortingOrder = 0;
    float Z = 0;
};

// What a skeleton needs of the renderer; the render side implements it. Each call keeps the
// skeleton's draw order (slots back to front); consecutive shapes arrive as one batch.
class SkeletonDrawSink {
public:
    virtual ~SkeletonDrawSink() = default;
    // Coloured triangles (indices into vertices, three per triangle).
    virtual void DrawTriangles(const SkeletonVertex* vertices, int vertexCount, const uint16_t* indices,
                               int indexCount, const SkeletonDrawOrder& order) = 0;
    // A picture by address stretched over a quad: corners bottom-left, bottom-right, top-right,
    // top-left in world units, texture coordinates (0,1) (1,1) (1,0) (0,0).
    virtual void DrawPicture(const std::string& address, const Vector2 corners[4], Color tint,
                             const SkeletonDrawOrder& order) = 0;
};

} // namespace engine
