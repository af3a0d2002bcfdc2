#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonBone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSlot.h"

namespace engine {

// One posed instance of skeleton data. Positions are in skeleton space: the root bone's parent
// is the skeleton itself, placed at (X, Y) and scaled by (ScaleX, ScaleY); a negative scale
// mirrors it.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }
    std::vector<SkeletonBone>& Bones() { return _bones; }
    const std::vector<SkeletonBone>& Bones() const { return _bones; }
    std::vector<SkeletonSlot>& Slots() { return _slots; }
    const std::vector<SkeletonSlot>& Slots() const { return _slots; }

    SkeletonBone* FindBone(std::string_view name);
    const SkeletonBone* FindBone(std::string_view name) const;
    SkeletonSlot* FindSlot(std::string_view name);

    // World transforms of every bone from the current local poses.
    void UpdateWorldTransform();
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Switches skin by name (empty: back to the default skin only); slots keep showing the
    // attachment of the same name from the new skin where it has one. False for an unknown skin.
    bool SetSkin(std::string_view name);
    const SkeletonSkin* Skin() const { return _skin; }
    // The slot's attachment by name from the current skin, else the default skin.
    const SkeletonAttachment* GetAttachment(int slotIndex, std::string_view name) const;
    // Shows the named attachment in the slot (empty name: nothing). False when either is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    // The tint of the whole skeleton, multiplied into every slot's colour.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    float X = 0, Y = 0, ScaleX = 1, ScaleY = 1;

    // The pose blending starts from (see SkeletonAnimationData::Apply).
    struct BasePose {
        float X, Y, Rotation, ScaleX, ScaleY;
    };
    void SnapshotBase();
    const BasePose& BaseBone(int index) const { return _baseBones[static_cast<size_t>(index)]; }
    const Color& BaseSlotColor(int index) const { return _baseColors[static_cast<size_t>(index)]; }

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<SkeletonBone> _bones;
    std::vector<SkeletonSlot> _slots;
    std::vector<BasePose> _baseBones;
    std::vector<Color> _baseColors;
    const SkeletonSkin* _skin = nullptr;
    Color _color = Color::White();
};

} // namespace engine
