/*
 * Connects the animation code to the engine's two registries. Each asset loader reads the whole
 * file at a path, parses the text into its own type and returns it type-erased, and a read or
 * parse failure goes back to the store as the problem. The component registration is separate and
 * needs no store.
 */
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
                       [](const std::string& path, const std::string& address) -> Result<std::shared_ptr<void>> {
                           Result<std::string> text = ReadWholeFile(path);
                           if (!text)
                               return text.TakeError();
                           // The parser gets the address, not the path, as its file name, so a
                           // malformed curve is reported under the name the asset was requested
                           // by.
                           auto curve = AnimationCurve::Parse(text.Value(), address);
                           if (!curve)
                               return curve.TakeError();
                           return std::shared_ptr<void>(std::move(curve).Value());
                       });
    store.RegisterKind(ClipController::ASSET_KIND, {".clips.json", ".json"},
                       [](const std::string& path, const std::string& address) -> Result<std::shared_ptr<void>> {
                           Result<std::string> text = ReadWholeFile(path);
                           if (!text)
                               return text.TakeError();
                           auto controller = ClipController::Parse(text.Value(), address);
                           if (!controller)
                               return controller.TakeError();
                           // The shared_ptr<void> shares the typed pointer's control block, so the
                           // controller is still destroyed as a ClipController.
                           return std::shared_ptr<void>(std::move(controller).Value());
                       });
}

void RegisterAnimationComponents() {
    ComponentRegistry::Register<ClipAnimator>();
}

} // namespace engine
