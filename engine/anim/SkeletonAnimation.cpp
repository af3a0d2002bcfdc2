/*
 * Ties a skeleton player to a scene object's life: it loads on Awake, advances in Update, poses in
 * LateUpdate and cancels loading in OnDestroy. The public fields are start values, gathered by
 * Start and handed to the player at each initialisation. Bone queries take the skeleton-space
 * result of the last pose through the object's transform.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/anim/SkeletonAffine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation() : _player(*this, TYPE) {}

SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonStart SkeletonAnimation::Start() const {
    return {InitialSkin, AnimationName, Loop, TimeScale, DefaultMix, InitialColor};
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _player.SetSkeletonData(std::move(data), Start());
}

void SkeletonAnimation::Load(const std::string& address) {
    // The address is stored only if the player accepts the load. The callback captures this, which
    // is why OnDestroy cancels a load still under way.
    if (_player.Load(address, [this] { Initialize(true); }))
        SkeletonAddress = address;
}

void SkeletonAnimation::Initialize(bool overwrite) {
    _player.Initialize(overwrite, Start());
}

void SkeletonAnimation::SetTimeScale(float scale) {
    // The field is kept in step too, since a later Initialize reads the scale from it through
    // Start.
    TimeScale = scale;
    _player.SetTimeScale(scale);
}

Vector3 SkeletonAnimation::BoneWorldPosition(const SkeletonBone& bone) const {
    return GetTransform().TransformPoint({bone.WorldX, bone.WorldY, 0});
}

float SkeletonAnimation::BoneWorldRotation(const SkeletonBone& bone) const {
    SkeletonAffine m = SkeletonAffine::FromTransform(GetTransform());
    // Turns the bone's x axis by the object's matrix, so mirroring counts: a bone at 30 degrees
    // under an object flipped in x (A -1, D 1) gives (-0.87, 0.5), or 150 degrees.
    float x = m.A * bone.A + m.B * bone.C, y = m.C * bone.A + m.D * bone.C;
    return std::atan2(y, x) * RAD_TO_DEG;
}

void SkeletonAnimation::Awake() {
    // Data or a load given before Awake takes precedence over the address field.
    if (!SkeletonAddress.empty() && !_player.HasSource())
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
    _player.CancelLoad();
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
