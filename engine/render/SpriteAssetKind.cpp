/*
 * Connects rendering to the engine's registries: one function gives the asset store a sprite
 * loader, the other registers component types and a clip property that animates sprite alpha.
 */
#include "engine/render/SpriteAssetKind.h"

#include "engine/anim/ClipPropertyRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

namespace {

// Clip property "spriteAlpha": world sprites fade in and out (effects, flashes).
void SetSpriteAlpha(SceneObject& object, float alpha) {
    // Objects without a SpriteRenderer are left unchanged.
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
        // GetColor returns a copy, so the colour must be written back; red, green and blue keep
        // their values.
        Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

} // namespace

void RegisterSpriteAssetKind(AssetStore& store) {
    store.RegisterKind(Sprite::ASSET_KIND, {".png", ".json"},
                       [](const std::string& path, const std::string& /*address*/) -> Result<std::shared_ptr<void>> {
                           auto sprite = Sprite::Load(path);
                           // A null sprite becomes a Problem naming the path, so the store
                           // receives an error instead of an empty asset.
                           if (!sprite)
                               return Problem("picture " + path + " cannot be loaded");
                           // The void pointer keeps the deleter for Sprite, so the asset is still
                           // destroyed correctly after its type is erased.
                           return std::shared_ptr<void>(std::move(sprite));
                       });
}

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<TextRenderer>();
    ComponentRegistry::Register<ParticleEmitter>();
    ClipPropertyRegistry::Register("spriteAlpha", SetSpriteAlpha);
}

} // namespace engine
