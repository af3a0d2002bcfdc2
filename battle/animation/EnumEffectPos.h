#pragma once

// Where an effect is put relative to its owner (the effect table's HierachyType).
enum class EnumEffectPos {
    Undefined = 0,
    Root = 1,                 // child of the animation root
    SkeletonRoot = 2,         // child of the skeleton's object
    SkeletonAttachRoot = 3,   // child of the follower of a bone
    RootPosition = 4,         // at the animation root's position, parent kept
    SkeletonRootPosition = 5, // at the skeleton's position, parent kept
    ColliderHit = 6,          // placed by whoever shows it (hit effects)
};
