#pragma once
#include <memory>

#include "engine/render/RectF.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A whole texture (or the part uvRect picks) stretched over the rect.
//
// Template fields: Graphic's, texture (content-relative picture), uvRect ([x, y, w, h] in 0..1,
// from the bottom-left of the texture; default [0, 0, 1, 1]).
class RawImage : public Graphic {
public:
    static constexpr const char* TYPE = "RawImage";

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    RectF UvRect() const { return _uvRect; }
    void SetUvRect(RectF r) { _uvRect = r; }
    // Sizes the rect to the texture's pixel size (times the uv rect).
    void SetNativeSize();

    void Draw(const DrawContext& ctx, const UIDrawEntry& entry) override;
    Vector2 PreferredSize() const override;
    void ReadFields(const FieldReader& fields) override;

private:
    std::shared_ptr<Texture> _texture;
    RectF _uvRect{0, 0, 1, 1};
};

} // namespace engine
