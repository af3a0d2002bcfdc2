/*
 * Shows one sprite that follows the camera and can repeat along either axis. ReadLayer adds the
 * renderer at once and requests the picture, which a callback fills in later. Initialize has to
 * run after that, because it measures the sprite to find the repeat distance. From then on
 * UpdateByModule goes through Move, which first follows the camera and then checks each repeating
 * axis.
 */
#include "battle/world/ParallaxLayer.h"

#include <cmath>

#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/core/LogModule.h"

std::string ParallaxLayer::PictureAddress(std::string_view resourceAddress) {
    constexpr std::string_view prefix = JsonSerilizeConst::LayerResourceAddressPath;
    // An address shorter than the prefix is no special case: substr clamps its length, the
    // comparison fails and the address is returned unchanged.
    if (resourceAddress.substr(0, prefix.size()) != prefix)
        return std::string(resourceAddress);
    return std::string(PICTURE_FOLDER) + std::string(resourceAddress.substr(prefix.size()));
}

engine::Status ParallaxLayer::ReadLayer(const SceneLayerData& layerData) {
    if (engine::Status base = BaseParallaxLayer::ReadLayer(layerData); !base)
        return base;
    // Refused before a renderer is added or a load registered, so no callback is left behind for a
    // rejected layer.
    if (!layerData.spriteRenderer)
        return engine::Problem(std::string(TYPE) + " \"" + layerData.costumeName + "\" has no \"" +
                               std::string(JsonSerilizeConst::SpriteRenderer) + "\"");
    infiniteHorizontal = layerData.infiniteHorizontal;
    infiniteVertical = layerData.infiniteVertical;
    auto* renderer = GetSceneObject()->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingOrder(SortingOrder());
    _spriteRenderer = renderer;
    // The renderer draws nothing until its sprite has come.
    const SpriteRendererData sprite = *layerData.spriteRenderer;
    const std::string address = PictureAddress(sprite.resourceAddress);
    engine::Ref<engine::SpriteRenderer> target = renderer;
    AsyncLoadModule::RegisterLoadEvent(
        LoadRequest(address, EnumResourceType::Sprite, [target, sprite, address](bool loaded) {
            engine::SpriteRenderer* spriteRenderer = target.Get();
            // The layer can be taken down while its picture loads, hence the reference instead of
            // a bare pointer. A failed load leaves the renderer without a sprite, and Initialize
            // then turns repeating off.
            if (!loaded || !spriteRenderer)
                return;
            spriteRenderer->SetSprite(AsyncLoadModule::GetLoadedResource<engine::Sprite>(address));
            spriteRenderer->SetDrawMode(sprite.drawMode);
            spriteRenderer->SetSize(sprite.spriteSize);
        }));
    return {};
}

void ParallaxLayer::Initialize() {
    BaseParallaxLayer::Initialize();
    const engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    const engine::Sprite* sprite = renderer ? renderer->GetSprite().get() : nullptr;
    if (!sprite || !sprite->texture || sprite->pixelsPerUnit <= 0) {
        // Without a size to jump by the layer still follows, it only does not repeat.
        textureUnitSizeX = 0;
        textureUnitSizeY = 0;
        LogModule::Error(std::string(TYPE) + " \"" + GetSceneObject()->Name() +
                         "\" has no sprite to measure: it will not repeat");
        return;
    }
    // A texture 1024 pixels wide at 100 pixels per unit gives a repeat distance of 10.24 world
    // units.
    textureUnitSizeX = static_cast<float>(sprite->texture->Width()) / sprite->pixelsPerUnit;
    textureUnitSizeY = static_cast<float>(sprite->texture->Height()) / sprite->pixelsPerUnit;
}

void ParallaxLayer::UpdateByModule() {
    Move({0, 0});
}

void ParallaxLayer::Move(engine::Vector2 drift) {
    if (!IsInited())
        return;
    // Follow moves the layer first, so the position read below is already this frame's and the
    // repeat check works on current distances.
    const engine::Vector3 cameraPosition = Follow(drift);
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.Position();
    // The size check keeps fmod from dividing by zero when nothing could be measured. The absolute
    // distance makes the jump work in both directions, and afterwards the layer is less than one
    // texture width from the camera.
    if (infiniteHorizontal && textureUnitSizeX > 0 &&
        std::abs(cameraPosition.x - position.x) >= textureUnitSizeX) {
        position.x = cameraPosition.x + std::fmod(cameraPosition.x - position.x, textureUnitSizeX);
        transform.SetPosition(position);
    }
    // This works on the same position variable, so a horizontal jump made just above is kept when
    // the vertical one is written.
    if (infiniteVertical && textureUnitSizeY > 0 &&
        std::abs(cameraPosition.y - position.y) >= textureUnitSizeY) {
        // The layer keeps its depth: z orders it among the scenery.
        position.y = cameraPosition.y + std::fmod(cameraPosition.y - position.y, textureUnitSizeY);
        transform.SetPosition(position);
    }
}

void ParallaxLayer::WriteLayer(SceneLayerData& layerData) const {
    layerData.infiniteHorizontal = infiniteHorizontal;
    layerData.infiniteVertical = infiniteVertical;
    // Sprite settings are updated only where the data already has a sprite entry; none is created
    // here, and the entry's resource address is left alone.
    if (const engine::SpriteRenderer* renderer = _spriteRenderer.Get();
        renderer && layerData.spriteRenderer) {
        layerData.spriteRenderer->drawMode = renderer->DrawMode();
        layerData.spriteRenderer->spriteSize = renderer->Size();
    }
}

void ParallaxLayer::ApplySortingOrder() {
    // An order set before ReadLayer finds no renderer yet; ReadLayer applies it when it adds one.
    if (engine::SpriteRenderer* renderer = _spriteRenderer.Get())
        renderer->SetSortingOrder(SortingOrder());
}
