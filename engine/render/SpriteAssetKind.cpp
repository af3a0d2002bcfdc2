#include "engine/render/SpriteAssetKind.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void RegisterSpriteAssetKind(AssetStore& store) {
    store.RegisterKind(Sprite::ASSET_KIND, {".png", ".json"},
                       [](const std::string& path, const std::string& /*address*/) -> Result<std::shared_ptr<void>> {
                           auto sprite = Sprite::Load(path);
                           if (!sprite)
                               return Problem("picture " + path + " cannot be loaded");
                           return std::shared_ptr<void>(std::move(sprite));
                       });
}

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<TextRenderer>();
    ComponentRegistry::Register<ParticleEmitter>();
}

} // namespace engine
