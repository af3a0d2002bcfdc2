#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/animation/AnimationTrackInfo.h"
#include "battle/animation/EnumEffectPos.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
class Transform;
} // namespace engine

// Drives a role's skeleton by animation rows on three tracks. The skeleton component is turned
// off, so the pose moves only when the role's owner ticks the controller (UpdateByModule), and
// only while the battle's clock runs. Also places effects relative to the skeleton and keeps a
// follower object per bone name.
class AnimationController {
public:
    static constexpr int TRACK_COUNT = 3;
    // Blend back to the default pose when a reset-to-default row ends.
    static constexpr float RESET_DEFAULT_MIX_SECONDS = 0.2f;

    explicit AnimationController(engine::SceneObject* animationRoot);
    ~AnimationController();
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;

    void Initialize(engine::SkeletonAnimation* skeletonAnimation);
    void Deinitialize();
    // Advances the skeleton by the frame time, applies the pose, then ticks every track.
    void UpdateByModule();

    // 0 does nothing; the running row is not restarted; another row on its track replaces it.
    void PlayAnimation(int animationID);

    void SetEffectPosition(EnumEffectPos effectPos, engine::SceneObject* effectObject,
                           engine::Vector2 offsetPos, float offsetRot, std::string_view followBoneName);
    // The object that follows the bone, made under the animation root on first use.
    engine::Transform* GetFollowRoot(std::string_view boneName);

    engine::SkeletonAnimation* SkeletonAnimation() const;
    engine::Transform* AnimationRoot() const;
    // The track, or null before its first row.
    const AnimationTrackInfo* Track(int trackIndex) const;

private:
    engine::Ref<engine::SceneObject> _animationRoot;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    std::array<std::unique_ptr<AnimationTrackInfo>, TRACK_COUNT> _animationTrackInfos;
    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> _boneFollowRoot;
};
