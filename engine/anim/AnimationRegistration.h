#pragma once

namespace engine {

class AssetStore;

// Asset kinds for animation curves (".curve.json") and clip-state animations (".clips.json").
void RegisterAnimationAssetKinds(AssetStore& store);
// The ClipAnimator component, by its type name.
void RegisterAnimationComponents();

} // namespace engine
