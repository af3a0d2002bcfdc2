#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/anim/SkeletonAffine.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() {
    ReleaseHandle();
}

void SkeletonAnimation::ReleaseHandle() {
    if (_handle.Valid())
        if (AssetStore* store = AssetStore::Instance())
            store->Release(_handle);
    _handle = {};
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    ++_loadSerial;
    _data = std::move(data);
    Initialize(true);
}

void SkeletonAnimation::Load(const std::string& address) {
    AssetStore* store = AssetStore::Instance();
    if (!store) {
        Log::Error("SkeletonAnimation: no asset store to load skeleton \"" + address + "\"");
        return;
    }
    if (!store->HasKind(SkeletonData::ASSET_KIND))
        RegisterSkeletonAssetKind(*store);
    SkeletonAddress = address;
    int serial = ++_loadSerial;
    AssetHandle<SkeletonData> previous = _handle;
    _handle = store->LoadAsync<SkeletonData>(address);
    if (previous.Valid())
        store->Release(previous);
    Ref<SkeletonAnimation> self(this);
    _handle.OnCompleted([self, serial](const AssetHandle<SkeletonData>& h) {
        SkeletonAnimation* me = self.Get();
        if (!me || me->_loadSerial != serial)
            return;
        if (!h.Succeeded()) {
            Log::Error("SkeletonAnimation: skeleton \"" + h.Address() + "\" failed to load: " + h.Error());
            return;
        }
        me->_data = h.Result();
        me->Initialize(true);
    });
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (_skeleton && !overwrite)
        return;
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
    _state->TimeScale = TimeScale;
    _state->DefaultMix = DefaultMix;
    _skeleton->SetColor(InitialColor);
    if (!InitialSkin.empty() && !_skeleton->SetSkin(InitialSkin))
        Log::Error(_data->FileName + ": no skin \"" + InitialSkin + "\"");
    if (!AnimationName.empty())
        _state->SetAnimation(0, AnimationName, Loop);
    ApplyPose();
}

void SkeletonAnimation::SetTimeScale(float scale) {
    TimeScale = scale;
    if (_state)
        _state->TimeScale = scale;
}

void SkeletonAnimation::Advance(float deltaTime) {
    if (_state)
        _state->Update(deltaTime);
}

void SkeletonAnimation::ApplyPose() {
    if (!_state)
        return;
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

Vector3 SkeletonAnimation::BoneWorldPosition(const SkeletonBone& bone) const {
    return GetTransform().TransformPoint({bone.WorldX, bone.WorldY, 0});
}

float SkeletonAnimation::BoneWorldRotation(const SkeletonBone& bone) const {
    SkeletonAffine m = SkeletonAffine::FromTransform(GetTransform());
    float x = m.A * bone.A + m.B * bone.C, y = m.C * bone.A + m.D * bone.C;
    return std::atan2(y, x) * RAD_TO_DEG;
}

void SkeletonAnimation::Awake() {
    if (!_data && !SkeletonAddress.empty() && !_handle.Valid())
        Load(SkeletonAddress);
}

void SkeletonAnimation::Update() {
    if (!ManualUpdate)
        Advance(Time::DeltaTime());
}

void SkeletonAnimation::LateUpdate() {
    if (!ManualUpdate)
        ApplyPose();
}

void SkeletonAnimation::OnDestroy() {
    ++_loadSerial;
    ReleaseHandle();
}

void SkeletonAnimation::ReadFields(const FieldReader& fields) {
    fields.Read("skeleton", SkeletonAddress);
    fields.Read("animation", AnimationName);
    fields.Read("loop", Loop);
    fields.Read("skin", InitialSkin);
    fields.Read("timeScale", TimeScale);
    fields.Read("defaultMix", DefaultMix);
    fields.Read("manualUpdate", ManualUpdate);
    fields.Read("color", InitialColor);
}

} // namespace engine
