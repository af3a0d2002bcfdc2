#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"

namespace engine {

// A skeleton and its animation state on a scene object. Each frame it advances by the frame
// time (Update) and applies the pose (LateUpdate), unless ManualUpdate is set or the component
// is disabled; then its owner calls Advance and ApplyPose. The skeleton data comes from
// SetSkeletonData or is loaded by its address.
//
// Template fields: "skeleton" (address), "animation", "loop", "skin", "timeScale",
// "defaultMix", "manualUpdate", "color".
class SkeletonAnimation : public Component {
public:
    static constexpr const char* TYPE = "SkeletonAnimation";

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    std::string SkeletonAddress;
    std::string AnimationName; // played on track 0 once initialised
    bool Loop = true;
    std::string InitialSkin;
    float TimeScale = 1;
    float DefaultMix = 0;
    bool ManualUpdate = false;
    Color InitialColor = Color::White();

    // Uses the data (dropping any load in flight) and initialises afresh.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return _player.Data(); }
    // Loads the data by address through the asset store; initialises when it arrives.
    void Load(const std::string& address);
    // Builds the skeleton and state from the data; with overwrite false an existing one stays.
    // A load still in flight is finished at once.
    void Initialize(bool overwrite);
    bool Valid() const { return _player.Valid(); }

    Skeleton* GetSkeleton() const { return _player.GetSkeleton(); }
    SkeletonAnimationState* AnimationState() const { return _player.AnimationState(); }
    void SetTimeScale(float scale);

    // Advances the state by deltaTime seconds.
    void Advance(float deltaTime) { _player.Advance(deltaTime); }
    // Applies the state to the skeleton and updates the bones' world transforms.
    void ApplyPose() { _player.ApplyPose(); }

    // Scene-world position and z rotation of a bone (skeleton space through this object's transform).
    Vector3 BoneWorldPosition(const SkeletonBone& bone) const;
    float BoneWorldRotation(const SkeletonBone& bone) const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

private:
    SkeletonStart Start() const;

    SkeletonPlayer _player;
};

} // namespace engine
