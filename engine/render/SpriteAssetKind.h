#pragma once

namespace engine {

class AssetStore;

// Lets the asset store load sprites by address: "UI/Frame" is content/UI/Frame.png or
// content/UI/Frame.json (a vector picture), tried in that order.
void RegisterSpriteAssetKind(AssetStore& store);
// Registers the render components by type name for object templates, and the clip property
// "spriteAlpha" (a SpriteRenderer's colour alpha).
void RegisterRenderComponents();

} // namespace engine
