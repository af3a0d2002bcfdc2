#include "engine/audio/AudioClipAssetKind.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"

namespace engine {

void RegisterAudioClipAssetKind(AssetStore& store) {
    store.RegisterKind(AudioClip::ASSET_KIND, {".wav", ".ogg", ".json"},
                       [](const std::string& path, const std::string& /*address*/, std::shared_ptr<void>& out,
                          std::string& error) {
                           auto clip = AudioClipLoader::ReadFile(path, error);
                           if (!clip)
                               return false;
                           out = std::move(clip);
                           return true;
                       });
}

} // namespace engine
