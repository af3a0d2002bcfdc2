#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class EffectInfo;

// An effect object handed out for one showing. The serial tells this showing from a later one
// of the same pooled object, so a late release by its first owner cannot take it back from the
// next.
struct EffectHandle {
    engine::Ref<engine::SceneObject> Object;
    uint32_t Serial = 0;

    explicit operator bool() const { return static_cast<bool>(Object); }
};

// What the animation tracks need of the effects: the effect module fills this in.
class IEffectSpawner {
public:
    virtual ~IEffectSpawner() = default;
    // An effect object for the request, taken from the scene-object pool by the row's address,
    // its lifetime set from the row and added to the effect module; not shown yet, so that the
    // caller can place it first. An empty handle when there is no row or no asset.
    virtual EffectHandle TakeEffect(const EffectInfo& effectInfo) = 0;
    virtual void ShowEffect(const EffectHandle& effect) = 0;
    // Back to the pool, unless that showing already ended (its lifetime ran out).
    virtual void ReleaseEffect(const EffectHandle& effect) = 0;
};
