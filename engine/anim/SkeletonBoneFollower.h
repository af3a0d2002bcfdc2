#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SkeletonAnimation;

// Places its object on a bone of a skeleton each late update (and at once when bound): the
// bone's world position, keeping its own z, and with FollowRotation the bone's z rotation.
//
// Template fields: "boneName", "followRotation"; the skeleton is the nearest SkeletonAnimation
// in the object's parents unless bound.
class SkeletonBoneFollower : public Component {
public:
    static constexpr const char* TYPE = "SkeletonBoneFollower";

    std::string BoneName;
    bool FollowRotation = true;

    // False (with an error logged) when the skeleton has no such bone.
    bool Bind(SkeletonAnimation* skeleton, const std::string& boneName);
    void Follow();

    void Start() override;
    void LateUpdate() override;
    void ReadFields(const FieldReader& fields) override;

private:
    Ref<SkeletonAnimation> _skeleton;
    int _boneIndex = -1;
};

} // namespace engine
