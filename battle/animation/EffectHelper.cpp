/*
 * Shows, preloads and releases single effects by row id. Both ShowEffect forms go through Spawn,
 * which takes an effect from the module, lets the caller's function place it and then shows it;
 * the returned handle is what ReleaseEffect and IsShowing work on.
 */
#include "battle/animation/EffectHelper.h"

#include "battle/animation/EffectInfo.h"
#include "battle/animation/EffectModule.h"
#include "engine/core/SceneObject.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"

namespace {

// Takes the effect for the row, lets place put it, then shows it.
template <class Place> EffectHandle Spawn(int effectId, Place place) {
    EffectModule* module = EffectModule::Instance();
    // Id 0 stops here, before an EffectInfo is built, so it does not log a missing row.
    if (!module || effectId == 0)
        return {};
    const EffectInfo effectInfo(effectId, 0);
    EffectHandle effect = module->TakeEffect(effectInfo);
    if (!effect)
        return {};
    // Placing comes before showing, so the effect is first seen where it belongs.
    place(*effect.Object);
    module->ShowEffect(effect);
    return effect;
}

} // namespace

void EffectHelper::PreloadEffect(int effectId) {
    if (effectId == 0)
        return;
    const EffectTemplate* row = EffectConfig::GetDataByKey(effectId);
    if (!row)
        return;
    AsyncLoadModule::RegisterLoadEvent(LoadRequest(row->AssetAddress, EnumResourceType::GameObject));
}

EffectHandle EffectHelper::ShowEffect(int effectId, engine::Vector3 position) {
    return Spawn(effectId, [&](engine::SceneObject& object) { object.GetTransform().SetPosition(position); });
}

EffectHandle EffectHelper::ShowEffect(int effectId, engine::SceneObject* parent,
                                      engine::Vector3 localPosition) {
    return Spawn(effectId, [&](engine::SceneObject& object) {
        // The parent is set first because the local position is measured from it. With a null
        // parent that step is skipped and the position is still applied.
        if (parent)
            object.SetParent(parent, false);
        object.GetTransform().SetLocalPosition(localPosition);
    });
}

void EffectHelper::ReleaseEffect(const EffectHandle& effect) {
    EffectModule::Release(effect);
}

bool EffectHelper::IsShowing(const EffectHandle& effect) {
    return EffectModule::Resolve(effect) != nullptr;
}
