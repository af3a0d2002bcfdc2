#pragma once
#include "battle/animation/IEffectSpawner.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}

// The short ways to show an effect by its row id; all go through the effect module, and do
// nothing (an empty handle) without one, without a row or without a loaded asset.
class EffectHelper {
public:
    // Registers the row's object template for the next load batch; nothing for id 0 or no row.
    static void PreloadEffect(int effectId);

    // Shown at a world position, at the scene's top level.
    static EffectHandle ShowEffect(int effectId, engine::Vector3 position);
    // Shown under a parent at a local position, taking the parent's facing.
    static EffectHandle ShowEffect(int effectId, engine::SceneObject* parent,
                                   engine::Vector3 localPosition = {});
    // Back to the pool; nothing when that showing is already over.
    static void ReleaseEffect(const EffectHandle& effect);
    // The showing of the handle is still on.
    static bool IsShowing(const EffectHandle& effect);
};
