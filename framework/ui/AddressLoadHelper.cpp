/*
 * Loads a sprite or skeleton data asynchronously, puts it on the component of the same object and
 * then activates the object. The two kinds run independently, each with its own handle, and a new
 * load releases the handle before it. A completion is applied only if the helper still exists and
 * its handle still refers to the load that started it. Handles go back to the store on the next
 * load, in OnDestroy or in the destructor.
 */
#include "framework/ui/AddressLoadHelper.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/LogModule.h"

// Releasing here as well as in OnDestroy is harmless, since the first release empties the handle
// and the second finds nothing to do.
AddressLoadHelper::~AddressLoadHelper() {
    ReleaseSprite();
    ReleaseSkeleton();
}

void AddressLoadHelper::OnDestroy() {
    ReleaseSprite();
    ReleaseSkeleton();
}

void AddressLoadHelper::LoadSpriteAndSetActive(const std::string& spriteName) {
    _spriteRenderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    if (!_spriteRenderer) {
        LogModule::Error("AddressLoadHelper: the sprite renderer component was not found on " +
                         GetSceneObject()->Name());
        return;
    }
    // Comes after the component check, so a call that fails there keeps the sprite loaded earlier.
    ReleaseSprite();
    engine::AssetStore* store = engine::AssetStore::Instance();
    if (!store)
        return;
    _asyncOperation = store->LoadAsync<engine::Sprite>(spriteName);
    // The load can outlast this component, so the callback holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<AddressLoadHelper> self = this;
    // Kept only to compare identities; the callback never reads through this pointer.
    const engine::AssetEntry* started = _asyncOperation.Entry().get();
    _asyncOperation.OnCompleted([self, started](const engine::AssetHandle<engine::Sprite>& done) {
        AddressLoadHelper* helper = self.Get();
        // A later load took over; this result is no longer wanted.
        if (!helper || helper->_asyncOperation.Entry().get() != started)
            return;
        // On failure the object's active state and its current sprite stay as they were.
        if (!done.Succeeded()) {
            LogModule::Error("Sprite load failed.");
            return;
        }
        if (auto* renderer = helper->GetSceneObject()->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(done.Result());
        helper->GetSceneObject()->SetActive(true);
    });
}

void AddressLoadHelper::LoadSkeletonDataAssetAsync(const std::string& skeletonDataAssetName,
                                                   const std::string& animationName) {
    // Stored in the member because the callback needs the name only once the data has arrived.
    _animationName = animationName;
    _skeletonAnimation = GetSceneObject()->GetComponent<engine::SkeletonAnimation>();
    if (!_skeletonAnimation) {
        LogModule::Error("AddressLoadHelper: the skeleton animation component was not found on " +
                         GetSceneObject()->Name());
        return;
    }
    ReleaseSkeleton();
    engine::AssetStore* store = engine::AssetStore::Instance();
    if (!store)
        return;
    _skeletonOperation = store->LoadAsync<engine::SkeletonData>(skeletonDataAssetName);
    engine::Ref<AddressLoadHelper> self = this;
    const engine::AssetEntry* started = _skeletonOperation.Entry().get();
    _skeletonOperation.OnCompleted([self, started](const engine::AssetHandle<engine::SkeletonData>& done) {
        AddressLoadHelper* helper = self.Get();
        if (!helper || helper->_skeletonOperation.Entry().get() != started)
            return;
        if (!done.Succeeded()) {
            LogModule::Error("SkeletonDataAsset load failed.");
            return;
        }
        // Fetched again, as the component may have been removed during the load. Without it the
        // object is not activated, whereas the sprite path activates its object even with no
        // renderer.
        auto* skeleton = helper->GetSceneObject()->GetComponent<engine::SkeletonAnimation>();
        if (!skeleton)
            return;
        // The data is set before the state is asked for, because the animation is looked up by
        // name in that data.
        skeleton->SetSkeletonData(done.Result());
        // Always looping on the first track, as skeletons are shown everywhere in the game.
        if (engine::SkeletonAnimationState* state = skeleton->AnimationState())
            state->SetAnimation(0, helper->_animationName, true);
        helper->GetSceneObject()->SetActive(true);
    });
}

void AddressLoadHelper::ReleaseSprite() {
    if (!_asyncOperation.Valid())
        return;
    if (engine::AssetStore* store = engine::AssetStore::Instance())
        store->Release(_asyncOperation);
    // Emptied even when the store is already gone, so no later call tries to release it again.
    _asyncOperation = {};
}

void AddressLoadHelper::ReleaseSkeleton() {
    if (!_skeletonOperation.Valid())
        return;
    if (engine::AssetStore* store = engine::AssetStore::Instance())
        store->Release(_skeletonOperation);
    _skeletonOperation = {};
}
