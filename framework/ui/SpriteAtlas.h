#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Problem.h"

namespace engine {
class AssetStore;
struct Sprite;
} // namespace engine

// Named sprites loaded together by one address ("Game" is content/Game.atlas.json):
//   { "texture": "UI/Atlas/Game",                       optional: picture the rects cut from
//     "sprites": [
//       { "name": "Game_icon_boss3", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t] },
//       { "name": "Game_icon_city1", "picture": "UI/Icons/Game_icon_city1" } ] }
// Rects are in texture pixels from the top-left; "picture" names a picture file of its own.
// Picture names are content addresses (PNG or vector picture), checked like any address.
struct SpriteAtlas {
    static constexpr const char* ASSET_KIND = "sprite atlas";
    static constexpr const char* EXTENSION = ".atlas.json";

    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;

    // Null when the atlas has no sprite of that name.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const;

    // The problem names the file, entry and field.
    static engine::Result<SpriteAtlas> Parse(const std::string& text, const std::string& fileName,
                                             const std::string& contentRoot);
    // Lets the store load atlases; nothing when it already can.
    static void RegisterAssetKind(engine::AssetStore& store);
};
