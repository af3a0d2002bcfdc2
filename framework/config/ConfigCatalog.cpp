/*
 * Turns the table lists of ConfigTables.h into two constant arrays of names and factories, which
 * serve lookup by name and bulk creation. The row headers are included because constructing a
 * table needs its complete row type.
 */
#include "framework/config/ConfigCatalog.h"

#include "framework/config/AnimationTemplate.h"
#include "framework/config/BuffTemplate.h"
#include "framework/config/BulletTemplate.h"
#include "framework/config/CameraControllerTemplate.h"
#include "framework/config/CameraScriptTemplate.h"
#include "framework/config/ChapterTemplate.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/EffectTemplate.h"
#include "framework/config/EnemyTemplate.h"
#include "framework/config/HPBuyingTemplate.h"
#include "framework/config/IAPTemplate.h"
#include "framework/config/LegsBuyingTemplate.h"
#include "framework/config/LevelTemplate.h"
#include "framework/config/LocalizationTemplate.h"
#include "framework/config/PerformanceScriptTemplate.h"
#include "framework/config/PopupParamTemplate.h"
#include "framework/config/RemoteTemplate.h"
#include "framework/config/RoleTemplate.h"
#include "framework/config/SignInTemplate.h"
#include "framework/config/SkillTemplate.h"
#include "framework/config/SlotTemplate.h"
#include "framework/config/SoundTemplate.h"
#include "framework/config/StoryTemplate.h"
#include "framework/config/TentacleTemplate.h"
#include "framework/config/TipsTemplate.h"
#include "framework/config/TutorialControllerTemplate.h"
#include "framework/config/TutorialTemplate.h"

namespace {

template <class TConfig> constexpr ConfigCatalogEntry Entry() {
    // The lambda captures nothing, so it converts to the plain function pointer Create.
    return {TConfig::TYPE, TConfig::ASSET_NAME,
            [](EnumConfigInstance instance) -> std::unique_ptr<BaseConfig> {
                return std::make_unique<TConfig>(instance);
            }};
}

// Takes the config class and drops any further arguments of the list; the trailing comma separates
// the array items.
#define GAME_CONFIG_ENTRY(Config, ...) Entry<Config>(),
const ConfigCatalogEntry LOADABLE[] = {GAME_CONFIG_TABLES(GAME_CONFIG_ENTRY)};
const ConfigCatalogEntry REMOTE[] = {GAME_REMOTE_CONFIG_TABLES(GAME_CONFIG_ENTRY)};
#undef GAME_CONFIG_ENTRY
// Stops the build when a table is added to or removed from the list without changing
// LOADABLE_COUNT, which CreateLoadable reserves by.
static_assert(std::size(LOADABLE) == ConfigCatalog::LOADABLE_COUNT);

} // namespace

std::span<const ConfigCatalogEntry> ConfigCatalog::Loadable() {
    return LOADABLE;
}

std::span<const ConfigCatalogEntry> ConfigCatalog::Remote() {
    return REMOTE;
}

// Compares the whole name, case included, and searches the loadable tables first. The returned
// pointer leads into a static array, so the caller must not delete it.
const ConfigCatalogEntry* ConfigCatalog::Find(std::string_view tableName) {
    for (auto list : {Loadable(), Remote()})
        for (const auto& entry : list)
            if (tableName == entry.TableName)
                return &entry;
    return nullptr;
}

// The caller owns the tables. With Shared, each ConfigTable constructor also makes the new object
// the one its static lookups read, until it is destroyed.
std::vector<std::unique_ptr<BaseConfig>> ConfigCatalog::CreateLoadable(EnumConfigInstance instance) {
    std::vector<std::unique_ptr<BaseConfig>> tables;
    tables.reserve(LOADABLE_COUNT);
    for (const auto& entry : Loadable())
        tables.push_back(entry.Create(instance));
    return tables;
}
