/*
 * Builds a named set of sprites from a JSON description and teaches the asset store to load such
 * files. The loader added by RegisterAssetKind reads the file and passes its text to Parse, which
 * makes each sprite either from a picture of its own or as a rectangle of the shared atlas
 * texture. Parsing is all or nothing: the first bad entry ends it with a problem that names the
 * file and, for a sprite, its index and field.
 */
#include "framework/ui/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFile.h"
#include "engine/core/JsonText.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

const std::vector<std::string> PICTURE_EXTENSIONS = {".png", ".json"};

// Accepts only an array of exactly count numbers. A failure part-way leaves the earlier values
// written to out, so callers must give up the target on false, as Parse does by returning.
bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number())
            return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// The picture file an address names; the problem's message says why there is none.
engine::Result<std::string> PicturePath(const std::string& contentRoot, const nlohmann::json& value) {
    if (!value.is_string())
        return engine::Problem("is not a text");
    const std::string address = value.get<std::string>();
    // An address refused here never reaches Resolve, and the check's own message is passed on for
    // the caller to put behind the field name.
    if (engine::Status safe = engine::AssetAddress::IsSafe(address); !safe)
        return engine::Problem(safe.Error().message);
    engine::Result<std::string> path =
        engine::AssetAddress::Resolve(contentRoot, address, PICTURE_EXTENSIONS);
    if (!path) {
        // A folder or pipe in the picture's place is named; plain absence keeps the short message.
        return engine::Problem(path.Error().file.empty() ? "names no picture (" + address + ")"
                                                         : path.Error().Text());
    }
    return path;
}

} // namespace

// Null for an unknown name, so callers must test the result.
std::shared_ptr<engine::Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

engine::Result<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, const std::string& fileName,
                                               const std::string& contentRoot) {
    using engine::Problem;
    auto parsed = engine::ParseJson(text, fileName);
    if (!parsed)
        return parsed.TakeError();
    // Being const, root must not be indexed with a missing key, which nlohmann::json leaves
    // undefined; hence the contains test before each lookup by name.
    const nlohmann::json root = std::move(parsed).Value();
    if (!root.is_object())
        return Problem("not a JSON object", fileName);
    SpriteAtlas out;
    std::shared_ptr<engine::Texture> texture;
    // The texture is optional, because an atlas whose sprites all have their own pictures does not
    // need one. If the field is there, it must load.
    if (root.contains("texture")) {
        engine::Result<std::string> path = PicturePath(contentRoot, root["texture"]);
        texture = path ? engine::Texture::Load(*path) : nullptr;
        if (!texture)
            return Problem("field texture " + (path ? "cannot be loaded" : path.Error().message), fileName);
    }
    // Without the field this is an empty array, and the result is a valid atlas with no sprites.
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const nlohmann::json& list = root.contains("sprites") ? root["sprites"] : nlohmann::json::array();
    if (!list.is_array())
        return Problem("field sprites is not an array", fileName);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        // "sprite 3, field name is missing": the entry and field lead the message.
        const std::string field = "sprite " + std::to_string(i) + ", field ";
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            return Problem(field + "name is missing", fileName);
        const std::string name = entry["name"].get<std::string>();
        std::shared_ptr<engine::Sprite> sprite;
        // A picture takes precedence: if an entry has both fields, its rect is not read.
        if (entry.contains("picture")) {
            engine::Result<std::string> path = PicturePath(contentRoot, entry["picture"]);
            sprite = path ? engine::Sprite::Load(*path) : nullptr;
            if (!sprite)
                return Problem(field + "picture " + (path ? "cannot be loaded" : path.Error().message),
                               fileName);
        } else {
            float rect[4];
            // One message covers three cases: no atlas texture, no rect, or a rect that is not
            // four numbers. The texture is tested first, so a correct rect still fails in an atlas
            // without one.
            if (!texture || !entry.contains("rect") || !ReadFloats(entry["rect"], rect, 4))
                return Problem(field + "rect is missing or not [x, y, w, h] over the atlas texture",
                               fileName);
            sprite = std::make_shared<engine::Sprite>();
            sprite->texture = texture;
            sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
        }
        sprite->name = name;
        float pivot[2];
        // Pivot and border are optional for both kinds of sprite; when absent, the sprite keeps
        // the values it was created or loaded with.
        if (entry.contains("pivot")) {
            if (!ReadFloats(entry["pivot"], pivot, 2))
                return Problem(field + "pivot is not [x, y]", fileName);
            sprite->pivot = {pivot[0], pivot[1]};
        }
        if (entry.contains("border") && !ReadFloats(entry["border"], sprite->border, 4))
            return Problem(field + "border is not [left, bottom, right, top]", fileName);
        // Of two entries with the same name, the later one replaces the earlier.
        out.sprites[name] = std::move(sprite);
    }
    return out;
}

void SpriteAtlas::RegisterAssetKind(engine::AssetStore& store) {
    // Makes repeated calls harmless: the kind is registered once per store.
    if (store.HasKind(ASSET_KIND))
        return;
    // Copied into the loader, so picture addresses resolve against the root as it was at
    // registration.
    const std::string root = store.Root();
    store.RegisterKind(
        ASSET_KIND, {EXTENSION},
        [root](const std::string& path, const std::string& address) -> engine::Result<std::shared_ptr<void>> {
            engine::Result<std::string> text = engine::ReadWholeFile(path);
            if (!text)
                return text.TakeError();
            // Problems name the asset by its address plus extension, not by the path on disk.
            engine::Result<SpriteAtlas> atlas = Parse(text.Value(), address + EXTENSION, root);
            if (!atlas)
                return atlas.TakeError();
            // The pointer loses its type but keeps the deleter for SpriteAtlas, so the last
            // release still destroys the atlas properly.
            return std::shared_ptr<void>(std::make_shared<SpriteAtlas>(std::move(atlas).Value()));
        });
}
