#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/BaseConfig.h"

// One table of the game: its class name, asset name and a factory.
struct ConfigCatalogEntry {
    const char* TableName; // "EnemyConfig"
    const char* AssetName; // "EnemyTemplate"
    std::unique_ptr<BaseConfig> (*Create)(EnumConfigInstance instance);

    std::string Address() const { return std::string("Config/") + AssetName; }
    std::string FileName() const { return Address() + ".json"; }
};

// Every table, in load order.
class ConfigCatalog {
public:
    static constexpr int LOADABLE_COUNT = 26;

    // The 26 tables the config module loads, in load order.
    static std::span<const ConfigCatalogEntry> Loadable();
    // The two popup tables filled from remote values instead of files.
    static std::span<const ConfigCatalogEntry> Remote();
    // A loadable or remote table by class name, or null.
    static const ConfigCatalogEntry* Find(std::string_view tableName);

    // One object of each loadable table, in load order.
    static std::vector<std::unique_ptr<BaseConfig>> CreateLoadable(EnumConfigInstance instance);
};
