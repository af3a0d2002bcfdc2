/*
 * Registers the loaders for text and template assets; the AssetStore constructor runs this, and
 * each loader returns its asset or the problem that stopped it.
 */
#include "engine/assets/BuiltinAssetKinds.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"

namespace engine {

void RegisterBuiltinAssetKinds(AssetStore& store) {
    store.RegisterKind(TextAsset::ASSET_KIND, {".json", ".txt"},
                       [](const std::string& path, const std::string&) -> Result<std::shared_ptr<void>> {
                           Result<std::string> text = ReadWholeFile(path);
                           if (!text)
                               return text.TakeError();
                           auto asset = std::make_shared<TextAsset>();
                           asset->path = path;
                           asset->text = std::move(text).Value();
                           // The void pointer still destroys a TextAsset, but AssetHandle casts it
                           // back unchecked, so the type made here must be the one that carries
                           // this ASSET_KIND.
                           return std::shared_ptr<void>(std::move(asset));
                       });
    // The order decides which file wins: "Config/Orc" tries Config/Orc.prefab.json before
    // Config/Orc.json.
    store.RegisterKind(TemplateAsset::ASSET_KIND, {".prefab.json", ".json"},
                       [](const std::string& path, const std::string& address) -> Result<std::shared_ptr<void>> {
                           Result<std::string> text = ReadWholeFile(path);
                           if (!text)
                               return text.TakeError();
                           auto parsed = ObjectTemplate::Parse(text.Value(), address);
                           if (!parsed)
                               return parsed.TakeError();
                           return std::shared_ptr<void>(
                               std::make_shared<TemplateAsset>(TemplateAsset{std::move(parsed).Value()}));
                       });
}

} // namespace engine
