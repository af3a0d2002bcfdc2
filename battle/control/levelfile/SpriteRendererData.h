#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/SpriteMesh.h"

// "S_Ren" of a sprite layer: the sprite's address ("SceneTexture/" + name), how it is drawn, and
// the drawn size in world units (sliced and tiled modes).
struct SpriteRendererData {
    std::string resourceAddress;
    engine::EnumSpriteDrawMode drawMode = engine::EnumSpriteDrawMode::Simple;
    engine::Vector2 spriteSize;

    bool operator==(const SpriteRendererData&) const = default;
};
