/*
 * Holds the changing pose of one skeleton over shared, constant data: local bone transforms, slot
 * tints and the attachments shown. Callers set or animate the local values, then call
 * UpdateWorldTransform to derive the world matrices, which go stale until then. Attachments are
 * looked up by name in the current skin first and the default skin second, so setup pose, skin
 * changes and animations all resolve them through GetAttachment.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    _bones.resize(_data->Bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        // Bones and slots point straight into the shared data, which _data keeps alive for as long
        // as this skeleton.
        _bones[i].Data = &_data->Bones[i];
        _bones[i].ParentIndex = _data->Bones[i].ParentIndex;
    }
    _slots.resize(_data->Slots.size());
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].Data = &_data->Slots[i];
        _slots[i].BoneIndex = _data->Slots[i].BoneIndex;
    }
    _baseBones.resize(_bones.size());
    _baseColors.resize(_slots.size());
    // Needs the Data pointers set above, as the setup values are read through them.
    SetToSetupPose();
    UpdateWorldTransform();
}

SkeletonBone* Skeleton::FindBone(std::string_view name) {
    int i = _data->FindBoneIndex(name);
    return i < 0 ? nullptr : &_bones[static_cast<size_t>(i)];
}

const SkeletonBone* Skeleton::FindBone(std::string_view name) const {
    int i = _data->FindBoneIndex(name);
    return i < 0 ? nullptr : &_bones[static_cast<size_t>(i)];
}

SkeletonSlot* Skeleton::FindSlot(std::string_view name) {
    int i = _data->FindSlotIndex(name);
    return i < 0 ? nullptr : &_slots[static_cast<size_t>(i)];
}

void Skeleton::UpdateWorldTransform() {
    // One pass is enough only if each parent stands before its children in the array; otherwise a
    // child would use the parent's matrix from the previous call.
    for (SkeletonBone& b : _bones) {
        float r = b.Rotation * DEG_TO_RAD, cs = std::cos(r), sn = std::sin(r);
        float la = cs * b.ScaleX, lb = -sn * b.ScaleY, lc = sn * b.ScaleX, ld = cs * b.ScaleY;
        float pa = ScaleX, pb = 0, pc = 0, pd = ScaleY, px = X, py = Y;
        if (b.ParentIndex >= 0) {
            const SkeletonBone& p = _bones[static_cast<size_t>(b.ParentIndex)];
            pa = p.A, pb = p.B, pc = p.C, pd = p.D, px = p.WorldX, py = p.WorldY;
        }
        b.A = pa * la + pb * lc;
        b.B = pa * lb + pb * ld;
        b.C = pc * la + pd * lc;
        b.D = pc * lb + pd * ld;
        // The local position goes through the parent's matrix. With a parent at (10, 0) turned 90
        // degrees (A 0, B -1, C 1, D 0), a bone at local (5, 0) lands at (10, 5).
        b.WorldX = pa * b.X + pb * b.Y + px;
        b.WorldY = pc * b.X + pd * b.Y + py;
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (SkeletonBone& b : _bones)
        b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        SkeletonSlot& s = _slots[i];
        s.Tint = s.Data->Tint;
        s.Attachment =
            s.Data->Attachment.empty() ? nullptr : GetAttachment(static_cast<int>(i), s.Data->Attachment);
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkeletonSkin* skin = nullptr;
    if (!name.empty()) {
        skin = _data->FindSkin(name);
        // An unknown name returns before anything changes, so the old skin and attachments stay.
        if (!skin)
            return false;
    }
    bool hadSkin = _skin != nullptr;
    _skin = skin;
    for (size_t i = 0; i < _slots.size(); ++i) {
        SkeletonSlot& s = _slots[i];
        // Without a skin before, setup attachments that only the new skin has appear now.
        std::string_view want = s.Attachment
                                    ? std::string_view(s.Attachment->Name)
                                    : (hadSkin ? std::string_view() : std::string_view(s.Data->Attachment));
        // A slot that was emptied while a skin was set stays empty through the change.
        if (want.empty())
            continue;
        // The lookup falls back to the default skin; if neither has the name, the slot keeps the
        // attachment it showed.
        if (const SkeletonAttachment* a = GetAttachment(static_cast<int>(i), want))
            s.Attachment = a;
    }
    return true;
}

const SkeletonAttachment* Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
    if (_skin)
        if (const SkeletonAttachment* a = _skin->Find(slotIndex, name))
            return a;
    const SkeletonSkin* def = _data->DefaultSkin();
    return def ? def->Find(slotIndex, name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int i = _data->FindSlotIndex(slotName);
    if (i < 0)
        return false;
    if (attachmentName.empty()) {
        _slots[static_cast<size_t>(i)].Attachment = nullptr;
        return true;
    }
    const SkeletonAttachment* a = GetAttachment(i, attachmentName);
    if (!a)
        return false;
    _slots[static_cast<size_t>(i)].Attachment = a;
    return true;
}

// Records local bone values and tints, not attachments. SkeletonAnimationData::Apply measures its
// changes from this copy, so it has to be taken before a group of blended animations is applied.
void Skeleton::SnapshotBase() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        const SkeletonBone& b = _bones[i];
        _baseBones[i] = {b.X, b.Y, b.Rotation, b.ScaleX, b.ScaleY};
    }
    for (size_t i = 0; i < _slots.size(); ++i)
        _baseColors[i] = _slots[i].Tint;
}

} // namespace engine
