/*
 * Connects the skeleton types to the asset store and the component registry. The loader reads the
 * whole file, parses it and passes on the error of whichever step fails first. The asset kind can
 * also be registered on demand, as SkeletonPlayer::Load does when the store lacks it.
 */
#include "engine/anim/SkeletonRegistration.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBoneFollower.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BuiltinAssetKinds.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterSkeletonAssetKind(AssetStore& store) {
    store.RegisterKind(SkeletonData::ASSET_KIND, {".skel.json"},
                       [](const std::string& path, const std::string& address) -> Result<std::shared_ptr<void>> {
                           Result<std::string> text = ReadWholeFile(path);
                           if (!text)
                               return text.TakeError();
                           // The address comes without its extension, so the suffix is added back
                           // to name the file.
                           auto data = SkeletonData::Parse(text.Value(), address + ".skel.json");
                           if (!data)
                               return data.TakeError();
                           // A shared_ptr<void> remembers how to destroy the object it was made
                           // from, so the type can be dropped here.
                           return std::shared_ptr<void>(std::move(data).Value());
                       });
}

void RegisterSkeletonComponents() {
    ComponentRegistry::Register<SkeletonAnimation>();
    ComponentRegistry::Register<SkeletonRenderer>();
    ComponentRegistry::Register<SkeletonBoneFollower>();
}

} // namespace engine
