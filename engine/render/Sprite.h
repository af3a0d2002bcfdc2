#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/RectF.h"

namespace engine {

class Texture;

// A region of a texture with the data needed to place it: pivot, pixels per world unit and
// the borders that stay unscaled in sliced drawing. Atlases hand out many of these per texture.
struct Sprite {
    static constexpr const char* ASSET_KIND = "sprite";

    std::string name;
    std::shared_ptr<Texture> texture;
    RectF rect;                // in texture pixels, top-left origin
    Vector2 pivot{0.5f, 0.5f}; // 0..1 of the rect, from its bottom-left
    float pixelsPerUnit = 100;
    float border[4] = {0, 0, 0, 0}; // left, bottom, right, top in pixels

    // Size in world units at the sprite's pixels per unit.
    Vector2 UnitSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    // A PNG or vector picture file as a sprite; a vector picture gives its own pivot,
    // pixels per unit and border. Null (logged) on failure.
    static std::shared_ptr<Sprite> Load(const std::string& path);
};

} // namespace engine
