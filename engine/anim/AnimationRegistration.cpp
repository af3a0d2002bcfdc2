#include "engine/anim/AnimationRegistration.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/anim/ClipController.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BuiltinAssetKinds.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAnimationAssetKinds(AssetStore& store) {
    store.RegisterKind(AnimationCurve::ASSET_KIND, {".curve.json", ".json"},
                       [](const std::string& path, const std::string& address, std::shared_ptr<void>& out,
                          std::string& error) {
                           std::string text;
                           if (!ReadWholeFile(path, text, error))
                               return false;
                           auto curve = AnimationCurve::Parse(text, address, &error);
                           if (!curve)
                               return false;
                           out = curve;
                           return true;
                       });
    store.RegisterKind(ClipController::ASSET_KIND, {".clips.json", ".json"},
                       [](const std::string& path, const std::string& address, std::shared_ptr<void>& out,
                          std::string& error) {
                           std::string text;
                           if (!ReadWholeFile(path, text, error))
                               return false;
                           auto controller = ClipController::Parse(text, address, &error);
                           if (!controller)
                               return false;
                           out = controller;
                           return true;
                       });
}

void RegisterAnimationComponents() {
    ComponentRegistry::Register<ClipAnimator>();
}

} // namespace engine
