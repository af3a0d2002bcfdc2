/*
 * Looks up a projectile's row and queues what it names for loading; an empty asset address skips
 * the object template, but the marker effect is still handed on.
 */
#include "battle/world/BulletHelper.h"

#include "battle/animation/EffectHelper.h"
#include "framework/assets/AsyncLoadModule.h"
#include "framework/assets/LoadRequest.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/ConfigTables.h"

void BulletHelper::PreloadResource(int bulletID) {
    const BulletTemplate* row = bulletID != 0 ? BulletConfig::GetDataByKey(bulletID) : nullptr;
    if (!row)
        return;
    if (!row->AssetAddress.empty())
        AsyncLoadModule::RegisterLoadEvent(LoadRequest(row->AssetAddress, EnumResourceType::GameObject));
    EffectHelper::PreloadEffect(row->FocusEffet);
}
