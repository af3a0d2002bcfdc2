/*
 * Makes sprites from textures or picture files. Load builds on FromTexture, which covers the whole
 * texture with default placement, and then overwrites pivot, scale and border from a vector
 * picture's own data.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->Name();
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // UnitSize divides by this value, so zero, negative and NaN fall back to 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    // Moved last because the lines above still read the texture.
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto texture = Texture::Load(path);
    if (!texture)
        return nullptr;
    auto sprite = FromTexture(texture);
    if (PictureFile::IsVector(path)) {
        if (Result<VectorPicture> picture = VectorPicture::ReadFile(path)) {
            sprite->pivot = picture->pivot;
            sprite->pixelsPerUnit = picture->pixelsPerUnit;
            for (int i = 0; i < 4; ++i)
                sprite->border[i] = picture->border[i];
        } else {
            // The texture did load, so the sprite is still returned, with default placement.
            Log::Error(picture.Error().Text());
        }
    }
    return sprite;
}

} // namespace engine
