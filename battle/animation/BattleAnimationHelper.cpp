/*
 * Follows a camera-controller row to its performance scripts and registers the boss animation and
 * effect that each one names.
 */
#include "battle/animation/BattleAnimationHelper.h"

#include "battle/animation/AnimationHelper.h"
#include "battle/animation/EffectHelper.h"
#include "framework/config/CameraControllerTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/PerformanceScriptTemplate.h"
#include "framework/core/GameCommon.h"

void BattleAnimationHelper::Preload(int id) {
    if (id == 0)
        return;
    const CameraControllerTemplate* row = CameraControllerConfig::GetDataByKey(id);
    if (!row)
        return;
    for (int scriptId : GameCommon::SplitStringToInt32ListByCommon(row->ImportPeformanceScript)) {
        const PerformanceScriptTemplate* script = PerformanceScriptConfig::GetDataByKey(scriptId);
        // An id without a row is passed over, so the rest of the list still loads.
        if (!script)
            continue;
        // Id 0 means none. An animation brings its whole chain, an effect just its own row.
        if (script->BossAnimation != 0)
            AnimationHelper::PreloadResource(script->BossAnimation);
        if (script->Effect != 0)
            EffectHelper::PreloadEffect(script->Effect);
    }
}
