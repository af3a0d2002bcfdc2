/*
 * Keeps skeleton data together with the skeleton and animation state built from it. Data comes in
 * directly or through an asynchronous load, and Initialize turns it into a posed skeleton; from
 * then on Advance moves time and ApplyPose writes the result into the bones. The load serial ties
 * the paths together: each new source or cancel raises it, so a completion carrying an older
 * number is ignored. The asset handle holds one reference in the store, which must be given back
 * when it is replaced or dropped.
 */
#include "engine/anim/SkeletonPlayer.h"

#include "engine/anim/SkeletonRegistration.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

SkeletonPlayer::SkeletonPlayer(Object& owner, const char* label) : _owner(&owner), _label(label) {}

SkeletonPlayer::~SkeletonPlayer() {
    ReleaseHandle();
}

void SkeletonPlayer::ReleaseHandle() {
    if (_handle.Valid())
        if (AssetStore* store = AssetStore::Instance())
            store->Release(_handle);
    _handle = {};
}

void SkeletonPlayer::CancelLoad() {
    // Raising the serial makes a pending completion return early; data already stored and a
    // skeleton already built stay in use.
    ++_loadSerial;
    ReleaseHandle();
}

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data, const SkeletonStart& start) {
    ++_loadSerial;
    _data = std::move(data);
    Initialize(true, start);
}

bool SkeletonPlayer::Load(const std::string& address, std::function<void()> onLoaded) {
    AssetStore* store = AssetStore::Instance();
    if (!store) {
        Log::Error(std::string(_label) + ": no asset store to load skeleton \"" + address + "\"");
        return false;
    }
    if (!store->HasKind(SkeletonData::ASSET_KIND))
        RegisterSkeletonAssetKind(*store);
    int serial = ++_loadSerial;
    // The old handle is released only after the new one is taken, so loading the same address
    // again does not give up the last reference in between.
    AssetHandle<SkeletonData> previous = _handle;
    _handle = store->LoadAsync<SkeletonData>(address);
    if (previous.Valid())
        store->Release(previous);
    Ref<Object> owner(_owner);
    // The owner is tested before the serial because reading _loadSerial goes through this, which
    // is gone once the owner is. On failure onLoaded is not called and the data held before stays.
    _handle.OnCompleted([this, owner, serial, onLoaded = std::move(onLoaded)](const AssetHandle<SkeletonData>& h) {
        // This player is part of its owner: while the owner lives, so does it.
        if (!owner || _loadSerial != serial)
            return;
        if (!h.Succeeded()) {
            Log::Error(std::string(_label) + ": skeleton \"" + h.Address() + "\" failed to load: " + h.Error());
            return;
        }
        _data = h.Result();
        onLoaded();
    });
    return true;
}

void SkeletonPlayer::Initialize(bool overwrite, const SkeletonStart& start) {
    if (_skeleton && !overwrite)
        return;
    // Finishing the load here can run the completion above, which stores _data and may call
    // Initialize again through onLoaded.
    if (!_data && _handle.Valid() && !_handle.IsDone()) {
        if (AssetStore* store = AssetStore::Instance()) {
            store->LoadNow(SkeletonData::ASSET_KIND, _handle.Address());
            // LoadNow took one more reference on the entry; ours is the handle's.
            store->ReleaseEntry(_handle.Entry());
            if (_skeleton)
                return; // the completion initialised it
        }
    }
    if (!_data)
        return;
    _skeleton = std::make_unique<Skeleton>(_data);
    _state = std::make_unique<SkeletonAnimationState>(_data);
    _state->TimeScale = start.timeScale;
    _state->DefaultMix = start.defaultMix;
    _skeleton->SetColor(start.color);
    if (!start.skin.empty())
        SetSkin(start.skin);
    if (!start.animation.empty())
        _state->SetAnimation(0, start.animation, start.loop);
    // Poses at once, so the bones have world transforms before the first Advance.
    ApplyPose();
}

void SkeletonPlayer::SetTimeScale(float scale) {
    if (_state)
        _state->TimeScale = scale;
}

bool SkeletonPlayer::SetSkin(std::string_view name) {
    if (!_skeleton)
        return false;
    if (_skeleton->SetSkin(name))
        return true;
    Log::Error(_skeleton->Data().FileName + ": no skin \"" + std::string(name) + "\"");
    return false;
}

SkeletonSlot* SkeletonPlayer::FindSlot(std::string_view name) const {
    return _skeleton ? _skeleton->FindSlot(name) : nullptr;
}

bool SkeletonPlayer::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    if (!_skeleton)
        return false;
    if (_skeleton->SetAttachment(slotName, attachmentName))
        return true;
    Log::Error(_skeleton->Data().FileName + ": no attachment \"" + std::string(attachmentName) +
               "\" in slot \"" + std::string(slotName) + "\"");
    return false;
}

void SkeletonPlayer::Advance(float deltaTime) {
    if (_state)
        _state->Update(deltaTime);
}

void SkeletonPlayer::ApplyPose() {
    // The state and the skeleton are created together in Initialize, so one check covers both.
    if (!_state)
        return;
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

} // namespace engine
