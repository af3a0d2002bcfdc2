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
                       [](const std::string& path, const std::string& address, std::shared_ptr<void>& out,
                          std::string& error) {
                           std::string text;
                           if (!ReadWholeFile(path, text, error))
                               return false;
                           auto data = SkeletonData::Parse(text, address + ".skel.json", error);
                           if (!data)
                               return false;
                           out = data;
                           return true;
                       });
}

void RegisterSkeletonComponents() {
    ComponentRegistry::Register<SkeletonAnimation>();
    ComponentRegistry::Register<SkeletonRenderer>();
    ComponentRegistry::Register<SkeletonBoneFollower>();
}

} // namespace engine
