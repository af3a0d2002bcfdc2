#pragma once
#include <cstddef>
#include <vector>

#include "battle/animation/IEffectSpawner.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

class EffectObject;

// Visual effects and their lifetimes: every shown effect ages by the battle's frame time while
// the battle runs, and goes back to the scene-object pool when its lifetime is over. It is also
// the animation tracks' effect spawner while it is initialised.
class EffectModule : public SingletonModule<EffectModule>, public IEffectSpawner {
public:
    GAME_TYPE_KEY(EffectModule);
    // Room for a crowded battle before the list grows.
    static constexpr std::size_t RESERVED_EFFECTS = 256;

    EffectModule();
    ~EffectModule() override;

    void InitModule() override;
    void DeinitModule() override;
    void Update() override;

    // Appends the effect unless it is already there.
    static void Add(EffectObject* effectObject);
    // Takes it off the list when there; it is not parked.
    static void Remove(EffectObject* effectObject);
    // Every effect of the level is destroyed (at the end of the frame), not parked; holders see
    // their showings as over at once.
    static void Clear();

    // The effect of the showing, or null once that showing is over (expired, released,
    // destroyed, or the object taken again since).
    static EffectObject* Resolve(const EffectHandle& effect);
    // Off the list and back to the pool, once per showing.
    static void Release(const EffectHandle& effect);
    static std::size_t LiveCount();

    EffectHandle TakeEffect(const EffectInfo& effectInfo) override;
    void ShowEffect(const EffectHandle& effect) override;
    void ReleaseEffect(const EffectHandle& effect) override { Release(effect); }

protected:
    virtual void OnClear() {}

private:
    std::size_t IndexOf(const EffectObject* effectObject) const;
    static void Park(EffectObject* effectObject);

    std::vector<engine::Ref<EffectObject>> _effectObjects;
    // Set while Clear walks the list, which then must not shrink under it.
    bool _isClearing = false;
};
