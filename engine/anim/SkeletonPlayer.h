#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/assets/AssetHandle.h"

namespace engine {

class Object;

// What a fresh skeleton starts with: its owner's template fields at that moment.
struct SkeletonStart {
    std::string_view skin;      // empty: the default skin only
    std::string_view animation; // played on track 0; empty: none
    bool loop = true;
    float timeScale = 1;
    float defaultMix = 0;
    Color color = Color::White();
};

// Skeleton data (set, or loaded by address), the skeleton and animation state built from it:
// what a world skeleton and a canvas skeleton have in common. It lives inside its owner; a
// load completes only while the owner lives and nothing newer (another load, SetSkeletonData,
// CancelLoad) came since. Errors are logged under the label.
class SkeletonPlayer {
public:
    SkeletonPlayer(Object& owner, const char* label);
    ~SkeletonPlayer();
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    // Uses the data (dropping any load in flight) and initialises afresh.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, const SkeletonStart& start);
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    // Loads the data by address through the asset store (false, logged, without one). When it
    // arrives the data is kept and onLoaded runs; the owner initialises from there.
    bool Load(const std::string& address, std::function<void()> onLoaded);
    // Drops any load in flight and lets go of the loaded asset.
    void CancelLoad();
    // Data in hand or a load asked for.
    bool HasSource() const { return _data || _handle.Valid(); }
    // Builds the skeleton and state from the data; with overwrite false an existing one stays.
    // A load still in flight is finished at once.
    void Initialize(bool overwrite, const SkeletonStart& start);
    bool Valid() const { return _skeleton != nullptr; }

    Skeleton* GetSkeleton() const { return _skeleton.get(); }
    SkeletonAnimationState* AnimationState() const { return _state.get(); }
    void SetTimeScale(float scale);

    // Skin by name (empty: the default skin only); an unknown skin is logged and changes nothing.
    bool SetSkin(std::string_view name);
    // Null without a skeleton or such a slot.
    SkeletonSlot* FindSlot(std::string_view name) const;
    // Shows the named attachment in the slot (empty: nothing); an unknown one is logged.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    // Advances the state by deltaTime seconds.
    void Advance(float deltaTime);
    // Applies the state to the skeleton and updates the bones' world transforms.
    void ApplyPose();

private:
    void ReleaseHandle();

    Object* _owner;
    const char* _label;
    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<SkeletonAnimationState> _state;
    AssetHandle<SkeletonData> _handle;
    int _loadSerial = 0;
};

} // namespace engine
