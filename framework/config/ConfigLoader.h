#pragma once
#include <string>

#include "framework/config/BaseConfig.h"
#include "framework/config/ConfigLoadResult.h"

// Loads a table from its file under the content folder: address "Config/EnemyTemplate" is the
// file "Config/EnemyTemplate.json". (The addressed asset store takes this over once it exists.)
class ConfigLoader {
public:
    // Logs "Load config <AssetName>", reads and parses the table's file. A missing file is the
    // error "Resource does not exist exception, path :<address>"; every error is logged and returned.
    static ConfigLoadResult LoadFromContent(BaseConfig& config, const std::string& contentDir);
    // The same, from engine::Paths::ContentDir().
    static ConfigLoadResult LoadFromContent(BaseConfig& config);

    // The address (or resource path) the table is loaded by, for its load type; empty when none.
    static const std::string& SourceOf(const BaseConfig& config);
    // "Config/EnemyTemplate.json": the name messages give the table's file.
    static std::string FileNameOf(const BaseConfig& config) { return SourceOf(config) + ".json"; }

    static bool ReadFile(const std::string& path, std::string& text);
};
