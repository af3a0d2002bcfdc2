#pragma once
#include <string>

#include "engine/core/Problem.h"
#include "framework/config/BaseConfig.h"
#include "framework/config/ConfigLoadResult.h"

// Loads a table from its file under the content folder: address "Config/EnemyTemplate" is the
// file "Config/EnemyTemplate.json". (The addressed asset store takes this over once it exists.)
class ConfigLoader {
public:
    // The message of a table whose file is not there.
    static constexpr const char* MISSING = "Resource does not exist exception, path :";

    // Logs "Load config <AssetName>", reads and parses the table's file; success is Loaded, Empty or
    // Skipped. A missing file is the problem "Resource does not exist exception, path :<address>";
    // every problem is logged and returned.
    static engine::Result<EnumConfigLoadStatus> LoadFromContent(BaseConfig& config, const std::string& contentDir);
    // The same, from engine::Paths::ContentDir().
    static engine::Result<EnumConfigLoadStatus> LoadFromContent(BaseConfig& config);

    // The address (or resource path) the table is loaded by, for its load type; empty when none.
    static const std::string& SourceOf(const BaseConfig& config);
    // "Config/EnemyTemplate.json": the name messages give the table's file.
    static std::string FileNameOf(const BaseConfig& config) { return SourceOf(config) + ".json"; }
    // True when the table's file is there as a regular file.
    static bool HasFile(const BaseConfig& config, const std::string& contentDir);

    // A whole content file; a folder or pipe in its place is refused, naming the path.
    static engine::Result<std::string> ReadFile(const std::string& path);
};
