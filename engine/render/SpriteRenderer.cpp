/*
 * Passes the component's sprite and settings to SpriteMesh each time it is drawn, and fills those
 * settings from template fields, reporting bad values through the field reader.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/FieldReader.h"
#include "engine/render/ContentPath.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::Draw(const DrawContext& ctx) {
    // Without a sprite or with zero alpha there is nothing to see, so no quads are pushed.
    if (!_sprite || _color.a <= 0)
        return;
    // The inverse scale turns pixels into world units: at 100 pixels per unit, a 20 pixel border
    // is 0.2 units.
    SpriteMesh::Draw(ctx, *_sprite, WorldMatrix(), _mode, _size, 1.0f / _sprite->pixelsPerUnit,
                     DrawContext::ToSdl(_color), _flipX, _flipY);
}

void SpriteRenderer::ReadFields(const FieldReader& fields) {
    Renderable::ReadFields(fields);
    std::string picture;
    if (fields.Read("picture", picture)) {
        std::string path = ContentPath::Resolve(picture);
        if (!path.empty())
            _sprite = Sprite::Load(path);
        if (!_sprite)
            fields.Fail("picture", "cannot be loaded: " + picture);
    }
    std::string mode;
    // An unknown word is reported and assigns nothing to _mode.
    if (fields.Read("drawMode", mode)) {
        if (mode == "simple")
            _mode = EnumSpriteDrawMode::Simple;
        else if (mode == "sliced")
            _mode = EnumSpriteDrawMode::Sliced;
        else if (mode == "tiled")
            _mode = EnumSpriteDrawMode::Tiled;
        else
            fields.Fail("drawMode", "must be \"simple\", \"sliced\" or \"tiled\"");
    }
    fields.Read("size", _size);
    fields.Read("color", _color);
    fields.Read("flipX", _flipX);
    fields.Read("flipY", _flipY);
}

} // namespace engine
