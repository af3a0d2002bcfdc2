/*
 * Moves an object to a skeleton bone by looking the bone up by name once and then reading its
 * world pose through the cached index. The index comes from Bind, or from Follow if the skeleton
 * was not ready at binding; Start binds to a parent's skeleton when nothing was bound before.
 */
#include "engine/anim/SkeletonBoneFollower.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

bool SkeletonBoneFollower::Bind(SkeletonAnimation* skeleton, const std::string& boneName) {
    // Stored before the checks, so a Bind that returns false for lack of a loaded skeleton can
    // still be completed by a later Follow.
    _skeleton = skeleton;
    BoneName = boneName;
    _boneIndex = -1;
    if (!skeleton || !skeleton->GetSkeleton())
        return false;
    _boneIndex = skeleton->GetSkeleton()->Data().FindBoneIndex(boneName);
    if (_boneIndex < 0) {
        Log::Error(skeleton->GetSkeleton()->Data().FileName + ": no bone \"" + boneName + "\" to follow");
        return false;
    }
    Follow();
    return true;
}

void SkeletonBoneFollower::Follow() {
    SkeletonAnimation* anim = _skeleton.Get();
    if (!anim || !anim->GetSkeleton())
        return;
    // Once found, the index is kept, so changing BoneName afterwards has no effect until the next
    // Bind. A name that is still missing is retried silently on each call.
    if (_boneIndex < 0) {
        // The skeleton may have arrived after binding.
        _boneIndex = anim->GetSkeleton()->Data().FindBoneIndex(BoneName);
        if (_boneIndex < 0)
            return;
    }
    const auto& bones = anim->GetSkeleton()->Bones();
    if (static_cast<size_t>(_boneIndex) >= bones.size())
        return;
    const SkeletonBone& bone = bones[static_cast<size_t>(_boneIndex)];
    Transform& t = GetTransform();
    Vector3 p = anim->BoneWorldPosition(bone);
    p.z = t.Position().z;
    t.SetPosition(p);
    // Sets all three angles, so any x or y tilt of the object is lost.
    if (FollowRotation)
        t.SetEulerAngles({0, 0, anim->BoneWorldRotation(bone)});
}

void SkeletonBoneFollower::Start() {
    if (!_skeleton) {
        SkeletonAnimation* anim = GetSceneObject()->GetComponentInParent<SkeletonAnimation>();
        if (anim)
            Bind(anim, BoneName);
    }
}

void SkeletonBoneFollower::LateUpdate() {
    Follow();
}

void SkeletonBoneFollower::ReadFields(const FieldReader& fields) {
    fields.Read("boneName", BoneName);
    fields.Read("followRotation", FollowRotation);
}

} // namespace engine
