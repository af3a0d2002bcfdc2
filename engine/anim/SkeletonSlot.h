#pragma once
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonSlotData.h"

namespace engine {

// A slot's current colour and attachment (null: shows nothing).
struct SkeletonSlot {
    const SkeletonSlotData* Data = nullptr;
    int BoneIndex = 0;
    Color Tint = Color::White();
    const SkeletonAttachment* Attachment = nullptr;
};

} // namespace engine
