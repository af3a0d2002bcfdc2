#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonDrawSink.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/render/Affine2.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A skeleton and its animation state drawn by a canvas, in the canvas's draw order, tinted by
// the graphic's colour and the canvas groups' alpha and clipped by masks like any graphic.
// The skeleton's origin sits on the rect's pivot; one skeleton unit is referencePixelsPerUnit
// canvas units. Each frame it advances by the frame time (scaled, or unscaled so that it keeps
// playing while the game is paused) and applies the pose in LateUpdate. The skeleton data comes
// from SetSkeletonData or is loaded by its address.
//
// Template fields: Graphic's, "skeleton" (address), "skin", "animation" (played on track 0),
// "loop", "timeScale", "defaultMix", "referencePixelsPerUnit" (default 100), "unscaledTime".
class SkeletonGraphic : public Graphic {
public:
    static constexpr const char* TYPE = "SkeletonGraphic";
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    SkeletonGraphic();
    ~SkeletonGraphic() override;

    std::string SkeletonAddress;
    std::string InitialSkin;
    std::string AnimationName;
    bool Loop = true;
    float TimeScale = 1;
    float DefaultMix = 0;
    float ReferencePixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    bool UnscaledTime = false;

    // Uses the data (dropping any load in flight) and initialises afresh.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return _player.Data(); }
    // Loads the data by address through the asset store; initialises when it arrives.
    void Load(const std::string& address);
    // Swaps to another skeleton: loads it and plays the animation on track 0 once it is in.
    void LoadAndPlay(const std::string& address, std::string_view animation, bool loop);
    // Builds the skeleton and state from the data; with overwrite false an existing one stays.
    // A load still in flight is finished at once.
    void Initialize(bool overwrite);
    bool Valid() const { return _player.Valid(); }

    Skeleton* GetSkeleton() const { return _player.GetSkeleton(); }
    SkeletonAnimationState* AnimationState() const { return _player.AnimationState(); }
    void SetTimeScale(float scale);

    // Skin by name (empty: the default skin only); an unknown skin is logged and changes nothing.
    bool SetSkin(std::string_view name) { return _player.SetSkin(name); }
    // Null without a skeleton or such a slot.
    SkeletonSlot* FindSlot(std::string_view name) const { return _player.FindSlot(name); }
    // Shows the named attachment in the slot (empty: nothing); an unknown one is logged.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName) {
        return _player.SetAttachment(slotName, attachmentName);
    }

    // Advances the state by deltaTime seconds.
    void Advance(float deltaTime) { _player.Advance(deltaTime); }
    // Applies the state to the skeleton and updates the bones' world transforms.
    void ApplyPose() { _player.ApplyPose(); }

    // Skeleton space to the rect's local space.
    Affine2 SkeletonToLocal() const {
        return Affine2::Scaling(ReferencePixelsPerUnit, ReferencePixelsPerUnit);
    }

    void Draw(const DrawContext& ctx, const UIDrawEntry& entry) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

private:
    SkeletonStart Start() const;

    SkeletonPlayer _player;
    std::vector<SkeletonVertex> _vertices;
    std::vector<uint16_t> _indices;
};

} // namespace engine
