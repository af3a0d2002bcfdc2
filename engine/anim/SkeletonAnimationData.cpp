/*
 * Blends one animation into a skeleton's pose by adding weighted differences instead of
 * overwriting values. Each difference runs from the skeleton's base snapshot to the sampled
 * target, so several calls after one SnapshotBase add up in any order to a weighted mean. With
 * base 4 and targets 10 and 20 at weights 0.25 and 0.75, the value becomes 4 + 1.5 + 12 = 17.5.
 * Attachments cannot be blended and are simply switched.
 */
#include "engine/anim/SkeletonAnimationData.h"

#include <cmath>

#include "engine/anim/Skeleton.h"

namespace engine {

namespace {

// The shortest signed turn from a to b, in degrees.
float TurnTo(float a, float b) {
    // The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 gives
    // -340, then 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

} // namespace

void SkeletonAnimationData::Apply(Skeleton& skeleton, float time, float weight, bool attachments) const {
    auto& bones = skeleton.Bones();
    for (const SkeletonBoneTimeline& t : BoneTimelines) {
        SkeletonBone& bone = bones[static_cast<size_t>(t.BoneIndex)];
        const SkeletonBoneData& setup = *bone.Data;
        const Skeleton::BasePose& base = skeleton.BaseBone(t.BoneIndex);
        Vector2 v = t.Sample(time);
        switch (t.Property) {
        case EnumSkeletonBoneProperty::Translate:
            // Translation keys are offsets from the setup pose; rotation keys are likewise added
            // to it, while scale keys multiply it.
            bone.X += (setup.X + v.x - base.X) * weight;
            bone.Y += (setup.Y + v.y - base.Y) * weight;
            break;
        case EnumSkeletonBoneProperty::Rotate:
            bone.Rotation += TurnTo(base.Rotation, setup.Rotation + v.x) * weight;
            break;
        case EnumSkeletonBoneProperty::Scale:
            bone.ScaleX += (setup.ScaleX * v.x - base.ScaleX) * weight;
            bone.ScaleY += (setup.ScaleY * v.y - base.ScaleY) * weight;
            break;
        default:
            break;
        }
    }
    auto& slots = skeleton.Slots();
    for (const SkeletonColorTimeline& t : ColorTimelines) {
        SkeletonSlot& slot = slots[static_cast<size_t>(t.SlotIndex)];
        const Color& base = skeleton.BaseSlotColor(t.SlotIndex);
        Color v = t.Sample(time);
        // Colour keys are absolute, so the slot's setup tint plays no part here.
        slot.Tint.r += (v.r - base.r) * weight;
        slot.Tint.g += (v.g - base.g) * weight;
        slot.Tint.b += (v.b - base.b) * weight;
        slot.Tint.a += (v.a - base.a) * weight;
    }
    if (!attachments)
        return;
    for (const SkeletonAttachmentTimeline& t : AttachmentTimelines) {
        SkeletonSlot& slot = slots[static_cast<size_t>(t.SlotIndex)];
        const std::string& name = t.KeyAt(time).Name;
        if (name.empty()) {
            slot.Attachment = nullptr;
        } else if (!slot.Attachment || slot.Attachment->Name != name) {
            // The lookup runs only when the name changes. A name found in neither skin gives null
            // and empties the slot.
            slot.Attachment = skeleton.GetAttachment(t.SlotIndex, name);
        }
    }
}

} // namespace engine
