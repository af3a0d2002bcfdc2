/*
 * Carries one pooled effect through its showings: OnTaken resets it under a new serial, Initialize
 * sets the lifetime, ShowEffect activates it, UpdateByModule reports expiry and ResetToDefault
 * leaves it inactive for the next use. Destruction, by ReleaseObject or by the engine through
 * OnDestroy, sets a flag that makes showing, pausing, resuming and resetting return early.
 */
#include "battle/animation/EffectObject.h"

#include "battle/animation/EffectInfo.h"
#include "battle/animation/EffectModule.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/core/LogModule.h"

namespace {

// Visits the object's own components, then its children depth first. The action is passed by
// value, so anything it counted inside itself would not come back from the children.
template <class Part, class Action> void ForEach(engine::SceneObject* object, Action action) {
    for (engine::Component* component : object->Components())
        if (auto* part = dynamic_cast<Part*>(component))
            action(*part);
    for (engine::SceneObject* child : object->Children())
        ForEach<Part>(child, action);
}

} // namespace

void EffectObject::Initialize(const EffectInfo& effectInfo) {
    _lifeTime = effectInfo.LifeTime();
    _elapsedTime = 0;
}

void EffectObject::ShowEffect() {
    if (_isDestoryed)
        return;
    GetSceneObject()->SetActive(true);
    _isShown = true;
    // A pooled effect plays from its start at every showing: its emitters start on enable,
    // its clips are put back to their beginning here.
    ForEach<engine::ClipAnimator>(GetSceneObject(), [](engine::ClipAnimator& animator) {
        if (animator.Controller() && !animator.Controller()->DefaultState().empty())
            animator.Play(animator.Controller()->DefaultState());
    });
}

bool EffectObject::UpdateByModule(float deltaTime) {
    // A lifetime of 0 or less never expires here; such an effect stays until it is released or
    // cleared.
    if (!_isShown || _lifeTime <= 0)
        return false;
    _elapsedTime += deltaTime;
    // With a lifetime of 0.5 s, thirty frames of 1/60 s may sum to slightly less; the tolerance
    // still ends it on the thirtieth.
    return _elapsedTime + TIME_EPSILON >= _lifeTime;
}

void EffectObject::ResetToDefault() {
    if (_isDestoryed)
        return;
    GetSceneObject()->SetActive(false);
    _isShown = false;
    _elapsedTime = 0;
}

void EffectObject::ReleaseObject() {
    LogModule::Debug("release" + AssetName());
    _isTaken = false;
    if (_isDestoryed)
        return;
    // Set before the deferred destruction, so a second call in the same frame stops above and the
    // object is not destroyed twice.
    _isDestoryed = true;
    _isShown = false;
    engine::SceneObject::Destroy(GetSceneObject());
}

void EffectObject::PauseEffect() {
    if (!_isDestoryed)
        ForEach<engine::ParticleEmitter>(GetSceneObject(), [](engine::ParticleEmitter& emitter) { emitter.Stop(); });
}

void EffectObject::ResumeEffect() {
    if (!_isDestoryed)
        ForEach<engine::ParticleEmitter>(GetSceneObject(), [](engine::ParticleEmitter& emitter) { emitter.Play(); });
}

void EffectObject::OnTaken() {
    ++_serial;
    _isTaken = true;
    _isShown = false;
    _elapsedTime = 0;
    engine::SceneObject* object = GetSceneObject();
    object->SetActive(false);
    // Nothing of an earlier showing (or of the copy's first enable) is left to draw.
    ForEach<engine::ParticleEmitter>(object, [](engine::ParticleEmitter& emitter) { emitter.Clear(); });
    // Detached first, so the local values restored below are relative to the scene's top level and
    // not to the last owner.
    object->SetParent(nullptr, false);
    engine::Transform& transform = object->GetTransform();
    // Read only at the first taking, while the values are still the template's; later on they
    // would be whatever the last showing left.
    if (!_hasTemplateScale) {
        _templatePosition = transform.LocalPosition();
        _templateScale = transform.LocalScale();
        _hasTemplateScale = true;
    }
    transform.SetLocalPosition(_templatePosition);
    transform.SetLocalEulerAngles({0, 0, 0});
    transform.SetLocalScale(_templateScale);
}

void EffectObject::OnDestroy() {
    _isDestoryed = true;
    _isShown = false;
    _isTaken = false;
    // Covers an object destroyed while still listed; after a release or a Clear it is no longer
    // found and nothing happens.
    EffectModule::Remove(this);
}
