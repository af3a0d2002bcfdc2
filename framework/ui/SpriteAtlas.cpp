#include "framework/ui/SpriteAtlas.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

const std::vector<std::string> PICTURE_EXTENSIONS = {".png", ".json"};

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

std::string PicturePath(const std::string& contentRoot, const nlohmann::json& value, std::string& why) {
    if (!value.is_string()) {
        why = "is not a text";
        return {};
    }
    const std::string address = value.get<std::string>();
    if (!engine::AssetAddress::IsSafe(address, &why))
        return {};
    std::string path = engine::AssetAddress::Resolve(contentRoot, address, PICTURE_EXTENSIONS);
    if (path.empty())
        why = "names no picture (" + address + ")";
    return path;
}

} // namespace

std::shared_ptr<engine::Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

bool SpriteAtlas::Parse(const std::string& text, const std::string& fileName, const std::string& contentRoot,
                        SpriteAtlas& out, std::string& error) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        error = fileName + ": not a JSON object";
        return false;
    }
    std::shared_ptr<engine::Texture> texture;
    if (root.contains("texture")) {
        std::string why;
        const std::string path = PicturePath(contentRoot, root["texture"], why);
        texture = path.empty() ? nullptr : engine::Texture::Load(path);
        if (!texture) {
            error = fileName + ": field texture " + (why.empty() ? "cannot be loaded" : why);
            return false;
        }
    }
    const nlohmann::json& list = root.contains("sprites") ? root["sprites"] : nlohmann::json::array();
    if (!list.is_array()) {
        error = fileName + ": field sprites is not an array";
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string where = fileName + ": sprite " + std::to_string(i) + ", field ";
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            error = where + "name is missing";
            return false;
        }
        const std::string name = entry["name"].get<std::string>();
        std::shared_ptr<engine::Sprite> sprite;
        if (entry.contains("picture")) {
            std::string why;
            const std::string path = PicturePath(contentRoot, entry["picture"], why);
            sprite = path.empty() ? nullptr : engine::Sprite::Load(path);
            if (!sprite) {
                error = where + "picture " + (why.empty() ? "cannot be loaded" : why);
                return false;
            }
        } else {
            float rect[4];
            if (!texture || !entry.contains("rect") || !ReadFloats(entry["rect"], rect, 4)) {
                error = where + "rect is missing or not [x, y, w, h] over the atlas texture";
                return false;
            }
            sprite = std::make_shared<engine::Sprite>();
            sprite->texture = texture;
            sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
        }
        sprite->name = name;
        float pivot[2];
        if (entry.contains("pivot")) {
            if (!ReadFloats(entry["pivot"], pivot, 2)) {
                error = where + "pivot is not [x, y]";
                return false;
            }
            sprite->pivot = {pivot[0], pivot[1]};
        }
        if (entry.contains("border") && !ReadFloats(entry["border"], sprite->border, 4)) {
            error = where + "border is not [left, bottom, right, top]";
            return false;
        }
        out.sprites[name] = std::move(sprite);
    }
    return true;
}

void SpriteAtlas::RegisterAssetKind(engine::AssetStore& store) {
    if (store.HasKind(ASSET_KIND))
        return;
    const std::string root = store.Root();
    store.RegisterKind(ASSET_KIND, {EXTENSION},
                       [root](const std::string& path, const std::string& address, std::shared_ptr<void>& out,
                              std::string& error) {
                           std::ifstream in(path, std::ios::binary);
                           if (!in) {
                               error = path + ": cannot be opened";
                               return false;
                           }
                           std::ostringstream text;
                           text << in.rdbuf();
                           auto atlas = std::make_shared<SpriteAtlas>();
                           if (!Parse(text.str(), address + EXTENSION, root, *atlas, error))
                               return false;
                           out = std::move(atlas);
                           return true;
                       });
}
