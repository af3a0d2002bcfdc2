/*
 * Plays animation rows on a skeleton and places effects around it. PlayAnimation looks up a row
 * and hands it to the track the row names, which is made on first use; UpdateByModule then moves
 * the skeleton and ticks the tracks with the same frame time. The root and the skeleton are held
 * as Ref and fetched again in each call that uses them, because either may be null by then.
 */
#include "battle/animation/AnimationController.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBoneFollower.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/config/AnimationTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/core/LogModule.h"

AnimationController::AnimationController(engine::SceneObject* animationRoot)
    : _animationRoot(animationRoot) {}

AnimationController::~AnimationController() = default;

// Tracks and followers belong to the previous skeleton, so both are forgotten before the new one
// is set up. A null skeleton is accepted and only clears the state.
void AnimationController::Initialize(engine::SkeletonAnimation* skeletonAnimation) {
    _skeletonAnimation = skeletonAnimation;
    for (auto& track : _animationTrackInfos)
        track.reset();
    _boneFollowRoot.clear();
    if (skeletonAnimation) {
        skeletonAnimation->Initialize(false);
        // Only the owner's tick moves it from now on.
        skeletonAnimation->SetEnabled(false);
    }
}

// Only the follower map is emptied; the skeleton and the tracks stay until the next Initialize.
void AnimationController::Deinitialize() {
    _boneFollowRoot.clear();
}

void AnimationController::UpdateByModule() {
    if (AnimationCueHooks::IsPaused())
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // The skeleton moves before the tracks tick, so whatever a track does in this frame meets the
    // new pose.
    if (engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get()) {
        skeleton->Advance(deltaTime);
        skeleton->ApplyPose();
    }
    for (auto& track : _animationTrackInfos)
        if (track)
            track->UpdateByModule(deltaTime);
}

void AnimationController::PlayAnimation(int animationID) {
    if (animationID == 0)
        return;
    // The owners ask for their running row every frame: a track already playing the row, on the
    // track the row names, is the answer the table lookup below would reach.
    for (size_t i = 0; i < _animationTrackInfos.size(); ++i) {
        const AnimationTrackInfo* track = _animationTrackInfos[i].get();
        if (track && track->IsPlayAnimation(animationID) &&
            track->Template()->Track == static_cast<int>(i))
            return;
    }
    const AnimationTemplate* row = AnimationConfig::GetDataByKey(animationID);
    if (!row) {
        LogModule::Error("Animation " + std::to_string(animationID) + " doesn't exist");
        return;
    }
    // The track number comes from table data and indexes a fixed array. With three tracks, 0 to 2
    // pass; -1 or 3 logs an error and leaves the running rows alone.
    if (row->Track < 0 || row->Track >= TRACK_COUNT) {
        LogModule::Error("Animation " + std::to_string(animationID) + " names track " +
                         std::to_string(row->Track) + ", outside 0 to " + std::to_string(TRACK_COUNT - 1));
        return;
    }
    // A reference to the slot, so a track made below is stored in the array and reused by later
    // rows.
    std::unique_ptr<AnimationTrackInfo>& track = _animationTrackInfos[static_cast<size_t>(row->Track)];
    if (!track)
        track = std::make_unique<AnimationTrackInfo>(*this, row->Track);
    if (track->IsPlayAnimation(animationID))
        return;
    // The old row is ended while the track still holds it, before SetTrackInfo puts the new one
    // in. Rows on the other tracks keep running.
    if (track->IsPlaying())
        track->ForceTerminate();
    track->SetTrackInfo(*row);
    track->StartTrack();
}

// Parents or moves the effect as effectPos says, then applies the offsets. The attaching cases
// zero the local position first, so an offset of (1, 2) ends as local (1, 2, 0). The position-only
// cases keep the effect's parent, and the offset is added in that parent's space. If the root,
// skeleton or follower is missing, the effect stays where it was but still gets the offset and the
// rotation.
void AnimationController::SetEffectPosition(EnumEffectPos effectPos, engine::SceneObject* effectObject,
                                            engine::Vector2 offsetPos, float offsetRot,
                                            std::string_view followBoneName) {
    if (!effectObject)
        return;
    engine::Transform& effect = effectObject->GetTransform();
    engine::SceneObject* root = _animationRoot.Get();
    engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    // Parenting keeps the effect's own local values, so it takes the facing of what it sits on.
    auto attachTo = [&](engine::SceneObject* parent) {
        if (!parent)
            return;
        effectObject->SetParent(parent, false);
        effect.SetLocalPosition({0, 0, 0});
    };
    switch (effectPos) {
    case EnumEffectPos::Root:
        attachTo(root);
        break;
    case EnumEffectPos::SkeletonRoot:
        attachTo(skeleton ? skeleton->GetSceneObject() : nullptr);
        break;
    case EnumEffectPos::SkeletonAttachRoot:
        if (engine::Transform* follow = GetFollowRoot(followBoneName))
            attachTo(follow->GetSceneObject());
        break;
    // The position is copied once and the parent is left alone, unlike the attaching cases above.
    case EnumEffectPos::RootPosition:
        if (root)
            effect.SetPosition(root->GetTransform().Position());
        break;
    case EnumEffectPos::SkeletonRootPosition:
        if (skeleton)
            effect.SetPosition(skeleton->GetTransform().Position());
        break;
    default:
        break;
    }
    // Read back after the switch because the offset adds to the position just set. The rotation is
    // replaced, not added to.
    const engine::Vector3 local = effect.LocalPosition();
    effect.SetLocalPosition({local.x + offsetPos.x, local.y + offsetPos.y, local.z});
    effect.SetLocalEulerAngles({0, 0, offsetRot});
}

engine::Transform* AnimationController::GetFollowRoot(std::string_view boneName) {
    auto found = _boneFollowRoot.find(boneName);
    // An entry whose Ref has become null counts as missing: a new follower is made, and
    // insert_or_assign below overwrites the stale entry where a plain insert would keep it.
    if (found != _boneFollowRoot.end() && found->second)
        return &found->second->GetTransform();
    engine::SceneObject* root = _animationRoot.Get();
    if (!root)
        return nullptr;
    const std::string name(boneName);
    engine::SceneObject* follower = engine::SceneObject::Create(name, root);
    // The follower is bound to the skeleton held at this moment, so Initialize has to empty the
    // map when the skeleton changes.
    follower->AddComponent<engine::SkeletonBoneFollower>()->Bind(_skeletonAnimation.Get(), name);
    _boneFollowRoot.insert_or_assign(name, engine::Ref<engine::SceneObject>(follower));
    return &follower->GetTransform();
}

engine::SkeletonAnimation* AnimationController::SkeletonAnimation() const {
    return _skeletonAnimation.Get();
}

engine::Transform* AnimationController::AnimationRoot() const {
    engine::SceneObject* root = _animationRoot.Get();
    return root ? &root->GetTransform() : nullptr;
}

// The pointer is borrowed: Initialize destroys the tracks, so it must not be kept across that
// call.
const AnimationTrackInfo* AnimationController::Track(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= TRACK_COUNT)
        return nullptr;
    return _animationTrackInfos[static_cast<size_t>(trackIndex)].get();
}
