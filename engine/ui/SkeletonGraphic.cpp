/*
 * Connects a SkeletonPlayer to the canvas: it supplies the player with the template's settings and
 * the frame time, and draws the resulting skeleton. Data comes in through SetSkeletonData or Load,
 * and each build takes its settings from Start. Update advances the animation, LateUpdate applies
 * the pose and Draw uses the bones as that left them.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/anim/SkeletonAffine.h"
#include "engine/anim/SkeletonBatchSink.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/UIDrawEntry.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() : _player(*this, TYPE) {}

SkeletonGraphic::~SkeletonGraphic() = default;

// Reads the public fields anew for each build, so a field written directly takes effect at the
// next one; SetTimeScale also passes its value on at once.
SkeletonStart SkeletonGraphic::Start() const {
    // The graphic's colour tints it at draw time; the skeleton's own stays white.
    return {InitialSkin, AnimationName, Loop, TimeScale, DefaultMix, Color::White()};
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _player.SetSkeletonData(std::move(data), Start());
}

void SkeletonGraphic::Load(const std::string& address) {
    // The address is stored only if the player accepts the load. The callback holds this, which is
    // why OnDestroy cancels a load.
    if (_player.Load(address, [this] { Initialize(true); }))
        SkeletonAddress = address;
}

void SkeletonGraphic::LoadAndPlay(const std::string& address, std::string_view animation, bool loop) {
    // Set before Load, because the build that follows the load reads both through Start.
    AnimationName = animation;
    Loop = loop;
    Load(address);
}

void SkeletonGraphic::Initialize(bool overwrite) {
    _player.Initialize(overwrite, Start());
}

void SkeletonGraphic::SetTimeScale(float scale) {
    TimeScale = scale;
    _player.SetTimeScale(scale);
}

void SkeletonGraphic::Draw(const DrawContext& ctx, const UIDrawEntry& entry) {
    Skeleton* skeleton = _player.GetSkeleton();
    if (!skeleton)
        return;
    Color c = GetColor(), t = Tint();
    // All factors multiply: alphas of 0.8 (colour), 0.5 (tint) and 0.5 (groups) give 0.2.
    Color tint{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * entry.alpha};
    if (tint.a <= 0)
        return;
    // Applied right to left: skeleton units to local, local to canvas, canvas to pixels. With 100
    // pixels per unit, a bone at x = 2 lies at local x = 200.
    const Affine2 m = ctx.SpaceToPixel() * entry.toCanvas * SkeletonToLocal();
    SkeletonBatchSink& sink = SkeletonBatchSink::Shared();
    sink.Begin(ctx);
    // The canvas decides the order; the sink keeps the skeleton's own slot order within it.
    SkeletonRenderer::DrawSkeleton(*skeleton, SkeletonAffine{m.a, m.c, m.b, m.d, m.tx, m.ty},
                                   SkeletonDrawOrder{}, sink, _vertices, _indices, tint);
}

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    // A source set before Awake is kept instead of loading the template's address.
    if (!SkeletonAddress.empty() && !_player.HasSource())
        Load(SkeletonAddress);
}

void SkeletonGraphic::Update() {
    Advance(UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonGraphic::LateUpdate() {
    ApplyPose();
}

void SkeletonGraphic::OnDestroy() {
    // Must come before the object goes away, or the load's callback would call Initialize on a
    // dead object.
    _player.CancelLoad();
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
    // Read into a local so that a refused value leaves the old scale; 0 would collapse the
    // skeleton to a point.
    float ppu = ReferencePixelsPerUnit;
    if (fields.Read("referencePixelsPerUnit", ppu)) {
        if (ppu > 0)
            ReferencePixelsPerUnit = ppu;
        else
            fields.Fail("referencePixelsPerUnit", "expected a number above 0");
    }
}

} // namespace engine
