#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonAnimationData.h"
#include "engine/anim/SkeletonBoneData.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/anim/SkeletonSlotData.h"
#include "engine/core/Problem.h"

namespace engine {

// A skeleton as read from a file, shared by every skeleton made from it; never changed after
// it is read.
class SkeletonData {
public:
    static constexpr const char* ASSET_KIND = "skeleton";
    static constexpr const char* DEFAULT_SKIN = "default";

    // The problem names the file and the field of a malformed file.
    static Result<std::shared_ptr<SkeletonData>> Parse(const std::string& text, const std::string& fileName);

    std::string Name;
    std::string FileName;
    std::vector<SkeletonBoneData> Bones;
    std::vector<SkeletonSlotData> Slots;
    std::vector<SkeletonSkin> Skins; // "default" first when the file has one
    std::vector<SkeletonEventData> Events;
    std::vector<SkeletonAnimationData> Animations;

    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const SkeletonSkin* FindSkin(std::string_view name) const;
    const SkeletonSkin* DefaultSkin() const { return FindSkin(DEFAULT_SKIN); }
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    const SkeletonEventData* FindEvent(std::string_view name) const;
};

} // namespace engine
