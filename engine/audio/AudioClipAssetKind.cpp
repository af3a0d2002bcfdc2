/*
 * Connects the asset store to the clip loader: the registered callback hands a path to
 * AudioClipLoader and passes on either its problem or the clip.
 */
#include "engine/audio/AudioClipAssetKind.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"

namespace engine {

void RegisterAudioClipAssetKind(AssetStore& store) {
    store.RegisterKind(AudioClip::ASSET_KIND, {".wav", ".ogg", ".json"},
                       [](const std::string& path, const std::string& /*address*/) -> Result<std::shared_ptr<void>> {
                           auto clip = AudioClipLoader::LoadFile(path);
                           if (!clip)
                               return clip.TakeError();
                           // Type-erased for the store; the shared pointer still destroys an
                           // AudioClip.
                           return std::shared_ptr<void>(std::move(clip).Value());
                       });
}

} // namespace engine
