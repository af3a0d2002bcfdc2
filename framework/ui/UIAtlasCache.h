#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
class RawImage;
struct Sprite;
} // namespace engine
struct SpriteAtlas;

// The UI's sprite atlases, each loaded by its type's name on first use and kept for the run,
// and images filled from them by sprite name.
class UIAtlasCache {
public:
    enum class AtlasType { Game = 0, Weapon = 1, Role = 2 };
    using Callback = std::function<void()>;

    // "Game", "Weapon", "Role": also the atlas's address.
    static const char* AtlasName(AtlasType type);

    // Starts loading the atlas unless it is there.
    static void LoadAtlas(AtlasType type);
    static void InitializeAtlas();
    // Null until the atlas is loaded, or when it has no such sprite.
    static std::shared_ptr<engine::Sprite> GetSprite(AtlasType type, std::string_view name);
    static bool IsLoaded(AtlasType type);
    // Shows the named sprite in the image, at once when the atlas is loaded, else once it
    // arrives (the image stays transparent meanwhile). The callback runs either way, also when
    // the atlas cannot be loaded: the image then stays transparent and without a new sprite.
    static void SetSprite(engine::Image* imgComponent, AtlasType type, std::string name,
                          Callback callback = {});
    // Shows the picture at address name in the raw image once it arrives, in its own pixel size
    // with setNative; stays transparent when it cannot be loaded.
    static void SetTexture(engine::RawImage* rawImageComponent, const std::string& name, bool setNative);

    // Forgets every atlas (tests, shutdown).
    static void Clear();

private:
    static std::map<AtlasType, std::shared_ptr<SpriteAtlas>>& Atlas();
    static void ReportMissing(AtlasType type);
};
