#include "framework/config/ConfigCatalog.h"

#include "framework/config/AnimationConfig.h"
#include "framework/config/BuffConfig.h"
#include "framework/config/BulletConfig.h"
#include "framework/config/CameraControllerConfig.h"
#include "framework/config/CameraScriptConfig.h"
#include "framework/config/ChapterConfig.h"
#include "framework/config/EffectConfig.h"
#include "framework/config/EnemyConfig.h"
#include "framework/config/HpBuyingConfig.h"
#include "framework/config/IAPConfig.h"
#include "framework/config/LegsBuyingConfig.h"
#include "framework/config/LevelConfig.h"
#include "framework/config/LocalPopupConfig.h"
#include "framework/config/LocalPopupParamConfig.h"
#include "framework/config/LocalizationConfig.h"
#include "framework/config/PerformanceScriptConfig.h"
#include "framework/config/RemotePopupConfig.h"
#include "framework/config/RemotePopupParamConfig.h"
#include "framework/config/RoleConfig.h"
#include "framework/config/SignInRewardConfig.h"
#include "framework/config/SkillConfig.h"
#include "framework/config/SlotConfig.h"
#include "framework/config/SoundConfig.h"
#include "framework/config/StoryConfig.h"
#include "framework/config/TentacleConfig.h"
#include "framework/config/TipsConfig.h"
#include "framework/config/TutorialConfig.h"
#include "framework/config/TutorialControllerConfig.h"

namespace {

template <class TConfig> constexpr ConfigCatalogEntry Entry() {
    return {TConfig::TYPE, TConfig::ASSET_NAME,
            [](EnumConfigInstance instance) -> std::unique_ptr<BaseConfig> {
                return std::make_unique<TConfig>(instance);
            }};
}

const ConfigCatalogEntry LOADABLE[] = {
    Entry<AnimationConfig>(),
    Entry<BulletConfig>(),
    Entry<BuffConfig>(),
    Entry<ChapterConfig>(),
    Entry<EffectConfig>(),
    Entry<EnemyConfig>(),
    Entry<HpBuyingConfig>(),
    Entry<LocalizationConfig>(),
    Entry<LevelConfig>(),
    Entry<LegsBuyingConfig>(),
    Entry<RoleConfig>(),
    Entry<SignInRewardConfig>(),
    Entry<SkillConfig>(),
    Entry<SlotConfig>(),
    Entry<StoryConfig>(),
    Entry<SoundConfig>(),
    Entry<TipsConfig>(),
    Entry<TentacleConfig>(),
    Entry<TutorialControllerConfig>(),
    Entry<TutorialConfig>(),
    Entry<LocalPopupConfig>(),
    Entry<LocalPopupParamConfig>(),
    Entry<IAPConfig>(),
    Entry<CameraControllerConfig>(),
    Entry<CameraScriptConfig>(),
    Entry<PerformanceScriptConfig>(),
};
static_assert(std::size(LOADABLE) == ConfigCatalog::LOADABLE_COUNT);

const ConfigCatalogEntry REMOTE[] = {
    Entry<RemotePopupConfig>(),
    Entry<RemotePopupParamConfig>(),
};

} // namespace

std::span<const ConfigCatalogEntry> ConfigCatalog::Loadable() {
    return LOADABLE;
}

std::span<const ConfigCatalogEntry> ConfigCatalog::Remote() {
    return REMOTE;
}

const ConfigCatalogEntry* ConfigCatalog::Find(std::string_view tableName) {
    for (auto list : {Loadable(), Remote()})
        for (const auto& entry : list)
            if (tableName == entry.TableName)
                return &entry;
    return nullptr;
}

std::vector<std::unique_ptr<BaseConfig>> ConfigCatalog::CreateLoadable(EnumConfigInstance instance) {
    std::vector<std::unique_ptr<BaseConfig>> tables;
    tables.reserve(LOADABLE_COUNT);
    for (const auto& entry : Loadable())
        tables.push_back(entry.Create(instance));
    return tables;
}
