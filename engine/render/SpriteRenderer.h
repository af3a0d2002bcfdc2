#pragma once
#include <memory>

#include "engine/core/Vector.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteMesh.h"

namespace engine {

struct Sprite;

// Draws a sprite in the world at its pixels per unit, tinted, flipped about its pivot;
// sliced and tiled modes fill Size (world units) instead of the sprite's own size.
class SpriteRenderer : public Renderable {
public:
    static constexpr const char* TYPE = "SpriteRenderer";

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    EnumSpriteDrawMode DrawMode() const { return _mode; }
    void SetDrawMode(EnumSpriteDrawMode mode) { _mode = mode; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    void SetAlpha(float a) { _color.a = a; }
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool f) { _flipX = f; }
    void SetFlipY(bool f) { _flipY = f; }

    void Draw(const DrawContext& ctx) override;
    // Base fields plus picture (content-relative PNG or vector picture), drawMode
    // ("simple", "sliced", "tiled"), size, color, flipX, flipY.
    void ReadFields(const FieldReader& fields) override;

private:
    std::shared_ptr<Sprite> _sprite;
    EnumSpriteDrawMode _mode = EnumSpriteDrawMode::Simple;
    Vector2 _size{1, 1};
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
