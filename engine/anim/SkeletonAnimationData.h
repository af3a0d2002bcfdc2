#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/SkeletonTimeline.h"

namespace engine {

class Skeleton;

// One named animation of a skeleton: its timelines and event keys.
class SkeletonAnimationData {
public:
    std::string Name;
    float Duration = 0;
    std::vector<SkeletonBoneTimeline> BoneTimelines;
    std::vector<SkeletonColorTimeline> ColorTimelines;
    std::vector<SkeletonAttachmentTimeline> AttachmentTimelines;
    std::vector<SkeletonEvent> Events; // ascending time

    // Moves every keyed value of the skeleton's pose towards this animation at time by weight,
    // measured from the pose the skeleton had when its base was last snapshotted, so weights of
    // one track that sum to 1 cross-fade. Attachment switches apply only when asked.
    void Apply(Skeleton& skeleton, float time, float weight, bool attachments) const;
};

} // namespace engine
