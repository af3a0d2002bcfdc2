#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/BaseConfig.h"
#include "framework/config/ConfigProblem.h"

struct ConfigValidatorOptions {
    // Unresolved addresses are errors rather than warnings.
    bool StrictAddresses = false;
};

// Checks a content folder: every table parses against its template (types, key present and unique),
// every id one table gives for another exists there, every address resolves under the folder, and
// every level file reads as JSON. Uses tables of its own, so the game's loaded tables are untouched.
class ConfigValidator {
public:
    explicit ConfigValidator(std::string contentDir, ConfigValidatorOptions options = {});

    // Runs every check; problems come in the order found, each naming file, row and field.
    const ConfigProblemList& Run();
    const ConfigProblemList& Problems() const { return _problems; }
    size_t ErrorCount() const;
    size_t WarningCount() const { return _problems.size() - ErrorCount(); }

private:
    void CheckTables();
    void CheckReferences();
    void CheckAddresses();
    void CheckLevelFiles();
    const BaseConfig* Table(std::string_view tableName) const;
    void Report(EnumConfigSeverity severity, const BaseConfig* table, size_t row, std::string_view field,
                std::string message);

    std::string _contentDir;
    ConfigValidatorOptions _options;
    std::vector<std::unique_ptr<BaseConfig>> _tables; // in catalog order
    ConfigProblemList _problems;
};
