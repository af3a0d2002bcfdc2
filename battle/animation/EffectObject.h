#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "framework/core/ClassKey.h"
#include "framework/core/IRecycleGObject.h"

class EffectInfo;

// A pooled visual effect: shown, it ages by the battle's frame time until its lifetime is over,
// then the effect module parks it again. Its serial changes every time it is taken from the pool,
// so that a holder of an earlier showing can tell that the object is no longer its own.
class EffectObject : public engine::Component, public IRecycleGObject {
public:
    GAME_TYPE_KEY(EffectObject);

    void Initialize(const EffectInfo& effectInfo);
    void ShowEffect();
    // Ages the effect; true once its lifetime is over (the module then parks it).
    bool UpdateByModule(float deltaTime);

    engine::SceneObject* GetGameObject() override { return GetSceneObject(); }
    void ResetToDefault() override;
    // Destroys it for good (at the end of the frame); holders see their showing as over at once.
    void ReleaseObject() override;

    void PauseEffect();
    void ResumeEffect();

    bool IsShown() const { return _isShown; }
    float LifeTime() const { return _lifeTime; }
    void SetLifeTime(float lifeTime) { _lifeTime = lifeTime; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsDestoryed() const { return _isDestoryed; }

    uint32_t Serial() const { return _serial; }
    // Handed out and not yet given back or destroyed.
    bool IsTaken() const { return _isTaken; }
    // The showing with this serial is the current one.
    bool IsShowing(uint32_t serial) const { return _isTaken && !_isDestoryed && serial == _serial; }

    void OnDestroy() override;

private:
    friend class EffectModule;
    // A new showing begins: a new serial, back at the scene's top level, inactive, with the
    // template's own local transform.
    void OnTaken();
    // The showing is over: given back to the pool or destroyed.
    void OnGivenBack() { _isTaken = false; }

    // Frame times of 1/60 s do not add up to a round lifetime exactly.
    static constexpr float TIME_EPSILON = 1e-4f;

    float _elapsedTime = 0;
    float _lifeTime = 0;
    bool _isShown = false;
    bool _isDestoryed = false;
    bool _isTaken = false;
    uint32_t _serial = 0;
    // The pool re-parents with the world scale kept, so a showing under a mirrored role would
    // leave its scale behind for the next one.
    engine::Vector3 _templatePosition;
    engine::Vector3 _templateScale{1, 1, 1};
    bool _hasTemplateScale = false;
};
