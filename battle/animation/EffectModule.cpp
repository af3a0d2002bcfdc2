/*
 * Keeps the list of effects in play, ages them once per frame and parks the expired ones in the
 * pool. A showing begins in TakeEffect, which takes an object from the pool, lists it and answers
 * with a handle; the caller places the object and then calls ShowEffect. It ends by expiry in
 * Update, by Release, or by Clear, which destroys instead of pooling. Calls made through a handle
 * go through Resolve first, so a handle from an older showing has no effect.
 */
#include "battle/animation/EffectModule.h"

#include "battle/animation/AnimationCueHooks.h"
#include "battle/animation/EffectInfo.h"
#include "battle/animation/EffectObject.h"
#include "battle/control/BattleComponents.h"
#include "battle/control/GameControlModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/core/GameObjectPool.h"

EffectModule::EffectModule() {
    // Effect templates name the component.
    RegisterBattleComponents();
}

EffectModule::~EffectModule() {
    // Withdraws only its own registration; a spawner set by someone else in the meantime stays in
    // place.
    if (AnimationCueHooks::EffectSpawner() == this)
        AnimationCueHooks::SetEffectSpawner(nullptr);
}

void EffectModule::InitModule() {
    _effectObjects.clear();
    _effectObjects.reserve(RESERVED_EFFECTS);
    AnimationCueHooks::SetEffectSpawner(this);
}

void EffectModule::DeinitModule() {
    if (AnimationCueHooks::EffectSpawner() == this)
        AnimationCueHooks::SetEffectSpawner(nullptr);
}

void EffectModule::Update() {
    if (!GameControlModule::IsGameStarted())
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // The index moves on only when nothing was erased. With A, B, C listed and B expired at i = 1,
    // C slides into place 1 and is aged next instead of being skipped.
    for (std::size_t i = 0; i < _effectObjects.size();) {
        EffectObject* effect = _effectObjects[i].Get();
        if (!effect) {
            _effectObjects.erase(_effectObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (effect->UpdateByModule(deltaTime)) {
            // Erased before parking, while i is still certain to be this effect's place.
            _effectObjects.erase(_effectObjects.begin() + static_cast<std::ptrdiff_t>(i));
            Park(effect);
            continue;
        }
        ++i;
    }
}

std::size_t EffectModule::IndexOf(const EffectObject* effectObject) const {
    for (std::size_t i = 0; i < _effectObjects.size(); ++i)
        if (_effectObjects[i].Get() == effectObject)
            return i;
    // The size stands for "not found", so callers compare the result with it before using it as an
    // index.
    return _effectObjects.size();
}

void EffectModule::Add(EffectObject* effectObject) {
    EffectModule* self = Instance();
    // A second entry for the same effect would age it twice per frame: a lifetime of 2 s would be
    // over after 1 s.
    if (!self || !effectObject || self->IndexOf(effectObject) < self->_effectObjects.size())
        return;
    self->_effectObjects.emplace_back(effectObject);
}

void EffectModule::Remove(EffectObject* effectObject) {
    EffectModule* self = Instance();
    // Clear walks the list by index, so an erase from inside that walk would shift the next effect
    // past it undestroyed.
    if (!self || !effectObject || self->_isClearing)
        return;
    const std::size_t index = self->IndexOf(effectObject);
    if (index < self->_effectObjects.size())
        self->_effectObjects.erase(self->_effectObjects.begin() + static_cast<std::ptrdiff_t>(index));
}

void EffectModule::Clear() {
    EffectModule* self = Instance();
    if (!self)
        return;
    // Destroying is deferred to the end of the frame: code still holding an effect keeps a
    // valid object until then, and reads its showing as over through its handle.
    self->_isClearing = true;
    for (std::size_t i = 0; i < self->_effectObjects.size(); ++i)
        if (EffectObject* effect = self->_effectObjects[i].Get())
            effect->ReleaseObject();
    self->_effectObjects.clear();
    self->_isClearing = false;
    // Called with the list empty and the flag down, so an override can add effects in the normal
    // way.
    self->OnClear();
}

EffectObject* EffectModule::Resolve(const EffectHandle& effect) {
    engine::SceneObject* object = effect.Object.Get();
    if (!object)
        return nullptr;
    EffectObject* effectObject = object->GetComponent<EffectObject>();
    // A handle with serial 3 resolves to null once the object has been taken again and carries
    // serial 4.
    return effectObject && effectObject->IsShowing(effect.Serial) ? effectObject : nullptr;
}

void EffectModule::Release(const EffectHandle& effect) {
    // A showing that has already ended (by its lifetime, by another release, by Clear) is not
    // parked a second time, nor is a later showing of the same object.
    EffectObject* effectObject = Resolve(effect);
    if (!effectObject)
        return;
    Remove(effectObject);
    Park(effectObject);
}

void EffectModule::Park(EffectObject* effectObject) {
    // The taken flag drops first, so handles to this showing stop resolving before the object is
    // reset and pooled.
    effectObject->OnGivenBack();
    effectObject->ResetToDefault();
    GameObjectPool::ReleaseObject(effectObject);
}

std::size_t EffectModule::LiveCount() {
    const EffectModule* self = Instance();
    return self ? self->_effectObjects.size() : 0;
}

EffectHandle EffectModule::TakeEffect(const EffectInfo& effectInfo) {
    const std::string& address = effectInfo.EffectAsset();
    if (!effectInfo.Template() || address.empty())
        return {};
    EffectObject* effectObject = GameObjectPool::GetObject<EffectObject>(address);
    if (!effectObject)
        return {};
    // OnTaken must come before the handle is built, since it raises the serial that the handle
    // copies. Listing the effect before it is shown costs no lifetime: UpdateByModule ages only
    // shown effects.
    effectObject->OnTaken();
    effectObject->Initialize(effectInfo);
    Add(effectObject);
    return {engine::Ref<engine::SceneObject>(effectObject->GetSceneObject()), effectObject->Serial()};
}

void EffectModule::ShowEffect(const EffectHandle& effect) {
    if (EffectObject* effectObject = Resolve(effect))
        effectObject->ShowEffect();
}
