#pragma once

namespace engine {

class AssetStore;

// The "skeleton" asset kind, stored as ".skel.json".
void RegisterSkeletonAssetKind(AssetStore& store);
// SkeletonAnimation, SkeletonRenderer and SkeletonBoneFollower for object templates.
void RegisterSkeletonComponents();

} // namespace engine
