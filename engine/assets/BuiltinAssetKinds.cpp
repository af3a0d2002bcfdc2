#include "engine/assets/BuiltinAssetKinds.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"

namespace engine {

bool ReadWholeFile(const std::string& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void RegisterBuiltinAssetKinds(AssetStore& store) {
    store.RegisterKind(TextAsset::ASSET_KIND, {".json", ".txt"},
                       [](const std::string& path, const std::string&, std::shared_ptr<void>& out, std::string& error) {
                           auto asset = std::make_shared<TextAsset>();
                           asset->path = path;
                           if (!ReadWholeFile(path, asset->text, error)) return false;
                           out = asset;
                           return true;
                       });
    store.RegisterKind(TemplateAsset::ASSET_KIND, {".prefab.json", ".json"},
                       [](const std::string& path, const std::string& address, std::shared_ptr<void>& out,
                          std::string& error) {
                           std::string text;
                           if (!ReadWholeFile(path, text, error)) return false;
                           auto t = ObjectTemplate::Parse(text, address, &error);
                           if (!t) return false;
                           out = std::make_shared<TemplateAsset>(TemplateAsset{t});
                           return true;
                       });
}

} // namespace engine
