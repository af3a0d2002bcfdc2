#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonCurve.h"
#include "engine/core/Vector.h"

namespace engine {

enum class EnumSkeletonBoneProperty { Undefined = 0, Translate, Rotate, Scale };

// Bone keys are relative to the setup pose: translate adds to it, rotate adds degrees, scale
// multiplies. Rotate uses X only.
struct SkeletonBoneKey {
    float Time = 0;
    float X = 0, Y = 0;
    SkeletonCurve Curve;
};

struct SkeletonBoneTimeline {
    int BoneIndex = -1;
    EnumSkeletonBoneProperty Property = EnumSkeletonBoneProperty::Undefined;
    std::vector<SkeletonBoneKey> Keys; // ascending time

    Vector2 Sample(float time) const;
};

struct SkeletonColorKey {
    float Time = 0;
    Color Value;
    SkeletonCurve Curve;
};

struct SkeletonColorTimeline {
    int SlotIndex = -1;
    std::vector<SkeletonColorKey> Keys;

    Color Sample(float time) const;
};

// An empty name hides the slot's attachment.
struct SkeletonAttachmentKey {
    float Time = 0;
    std::string Name;
};

struct SkeletonAttachmentTimeline {
    int SlotIndex = -1;
    std::vector<SkeletonAttachmentKey> Keys;

    // The key in force at time; the first key before it.
    const SkeletonAttachmentKey& KeyAt(float time) const;
};

} // namespace engine
