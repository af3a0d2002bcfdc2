#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Problem.h"
#include "framework/config/BaseConfig.h"

struct ConfigValidatorOptions {
    // Unresolved addresses are errors rather than warnings.
    bool StrictAddresses = false;
};

// Checks a content folder: every table parses against its template (types, key present and unique,
// no unknown field, no member given twice, no negative price, count or health, rows where the game
// needs them), every id one table gives for another exists there, every address resolves under the
// folder, every level file reads as JSON, and every other content file reads with the game's reader
// for its kind. Uses tables of its own, so the game's loaded tables are untouched.
class ConfigValidator {
public:
    explicit ConfigValidator(std::string contentDir, ConfigValidatorOptions options = {});

    // Runs every check; true when no error was found. Problems come in the order found, each naming
    // its file and, inside it, the row and field (or the place its reader gives).
    bool Run();
    const std::vector<engine::Problem>& Errors() const { return _errors; }
    const std::vector<engine::Problem>& Warnings() const { return _warnings; }

private:
    void CheckFolder();
    void CheckTables();
    void CheckDuplicateMembers(const BaseConfig& table, std::string_view text);
    void CheckRows();
    void CheckRanges();
    void CheckReferences();
    void CheckAddresses();
    void CheckLevelFiles();
    void CheckContentFiles();
    const BaseConfig* Table(std::string_view tableName) const;
    void Report(bool error, const BaseConfig* table, size_t row, std::string_view field, std::string message);

    std::string _contentDir;
    ConfigValidatorOptions _options;
    std::vector<std::unique_ptr<BaseConfig>> _tables; // in catalog order
    std::vector<engine::Problem> _errors;
    std::vector<engine::Problem> _warnings;
};
