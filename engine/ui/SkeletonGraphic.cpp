#include "engine/ui/SkeletonGraphic.h"

#include "engine/anim/SkeletonAffine.h"
#include "engine/anim/SkeletonBatchSink.h"
#include "engine/anim/SkeletonRegistration.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/UIDrawEntry.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() = default;

SkeletonGraphic::~SkeletonGraphic() {
    ReleaseHandle();
}

void SkeletonGraphic::ReleaseHandle() {
    if (_handle.Valid())
        if (AssetStore* store = AssetStore::Instance())
            store->Release(_handle);
    _handle = {};
}

const std::string& SkeletonGraphic::FileName() const {
    return _data ? _data->FileName : SkeletonAddress;
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    ++_loadSerial;
    _data = std::move(data);
    Initialize(true);
}

void SkeletonGraphic::Load(const std::string& address) {
    AssetStore* store = AssetStore::Instance();
    if (!store) {
        Log::Error("SkeletonGraphic: no asset store to load skeleton \"" + address + "\"");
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
    Ref<SkeletonGraphic> self(this);
    _handle.OnCompleted([self, serial](const AssetHandle<SkeletonData>& h) {
        SkeletonGraphic* me = self.Get();
        if (!me || me->_loadSerial != serial)
            return;
        if (!h.Succeeded()) {
            Log::Error("SkeletonGraphic: skeleton \"" + h.Address() + "\" failed to load: " + h.Error());
            return;
        }
        me->_data = h.Result();
        me->Initialize(true);
    });
}

void SkeletonGraphic::LoadAndPlay(const std::string& address, std::string_view animation, bool loop) {
    AnimationName = animation;
    Loop = loop;
    Load(address);
}

void SkeletonGraphic::Initialize(bool overwrite) {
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
    if (!InitialSkin.empty())
        SetSkin(InitialSkin);
    if (!AnimationName.empty())
        _state->SetAnimation(0, AnimationName, Loop);
    ApplyPose();
}

void SkeletonGraphic::SetTimeScale(float scale) {
    TimeScale = scale;
    if (_state)
        _state->TimeScale = scale;
}

bool SkeletonGraphic::SetSkin(std::string_view name) {
    if (!_skeleton)
        return false;
    if (_skeleton->SetSkin(name))
        return true;
    Log::Error(FileName() + ": no skin \"" + std::string(name) + "\"");
    return false;
}

SkeletonSlot* SkeletonGraphic::FindSlot(std::string_view name) const {
    return _skeleton ? _skeleton->FindSlot(name) : nullptr;
}

bool SkeletonGraphic::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    if (!_skeleton)
        return false;
    if (_skeleton->SetAttachment(slotName, attachmentName))
        return true;
    Log::Error(FileName() + ": no attachment \"" + std::string(attachmentName) + "\" in slot \"" +
               std::string(slotName) + "\"");
    return false;
}

void SkeletonGraphic::Advance(float deltaTime) {
    if (_state)
        _state->Update(deltaTime);
}

void SkeletonGraphic::ApplyPose() {
    if (!_state)
        return;
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

void SkeletonGraphic::Draw(const DrawContext& ctx, const UIDrawEntry& entry) {
    if (!_skeleton)
        return;
    Color c = GetColor(), t = Tint();
    Color tint{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * entry.alpha};
    if (tint.a <= 0)
        return;
    const Affine2 m = ctx.SpaceToPixel() * entry.toCanvas * SkeletonToLocal();
    SkeletonBatchSink& sink = SkeletonBatchSink::Shared();
    sink.Begin(ctx);
    // The canvas decides the order; the sink keeps the skeleton's own slot order within it.
    SkeletonRenderer::DrawSkeleton(*_skeleton, SkeletonAffine{m.a, m.c, m.b, m.d, m.tx, m.ty},
                                   SkeletonDrawOrder{}, sink, _vertices, _indices, tint);
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    if (!_data && !SkeletonAddress.empty() && !_handle.Valid())
        Load(SkeletonAddress);
}

void SkeletonGraphic::Update() {
    Advance(UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonGraphic::LateUpdate() {
    ApplyPose();
}

void SkeletonGraphic::OnDestroy() {
    ++_loadSerial;
    ReleaseHandle();
    Graphic::OnDestroy();
}

void SkeletonGraphic::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.Read("skeleton", SkeletonAddress);
    fields.Read("skin", InitialSkin);
    fields.Read("animation", AnimationName);
    fields.Read("loop", Loop);
    fields.Read("timeScale", TimeScale);
    fields.Read("defaultMix", DefaultMix);
    fields.Read("unscaledTime", UnscaledTime);
    float ppu = ReferencePixelsPerUnit;
    if (fields.Read("referencePixelsPerUnit", ppu)) {
        if (ppu > 0)
            ReferencePixelsPerUnit = ppu;
        else
            fields.Fail("referencePixelsPerUnit", "expected a number above 0");
    }
}

} // namespace engine
