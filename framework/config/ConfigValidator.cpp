#include "framework/config/ConfigValidator.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "framework/config/ConfigAddressRules.h"
#include "framework/config/ConfigCatalog.h"
#include "framework/config/ConfigList.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigReferenceRules.h"
#include "framework/config/ContentAddress.h"

namespace fs = std::filesystem;

ConfigValidator::ConfigValidator(std::string contentDir, ConfigValidatorOptions options)
    : _contentDir(std::move(contentDir)), _options(options) {}

const ConfigProblemList& ConfigValidator::Run() {
    _problems.clear();
    _tables.clear();
    CheckTables();
    CheckReferences();
    CheckAddresses();
    CheckLevelFiles();
    return _problems;
}

size_t ConfigValidator::ErrorCount() const {
    return static_cast<size_t>(std::count_if(_problems.begin(), _problems.end(), [](const ConfigProblem& p) {
        return p.Severity == EnumConfigSeverity::Error;
    }));
}

const BaseConfig* ConfigValidator::Table(std::string_view tableName) const {
    const auto entries = ConfigCatalog::Loadable();
    for (size_t i = 0; i < entries.size() && i < _tables.size(); ++i)
        if (tableName == entries[i].TableName)
            return _tables[i].get();
    return nullptr;
}

void ConfigValidator::Report(EnumConfigSeverity severity, const BaseConfig* table, size_t row,
                             std::string_view field, std::string message) {
    ConfigProblem problem;
    problem.Severity = severity;
    problem.File = ConfigLoader::FileNameOf(*table);
    problem.Row = table->FileRowOf(row);
    problem.Key = table->KeyTextOf(row);
    problem.Field = std::string(field);
    problem.Message = std::move(message);
    _problems.push_back(std::move(problem));
}

void ConfigValidator::CheckTables() {
    _tables = ConfigCatalog::CreateLoadable(EnumConfigInstance::Detached);
    for (auto& table : _tables) {
        const std::string fileName = ConfigLoader::FileNameOf(*table);
        std::string text;
        if (!ConfigLoader::ReadFile(_contentDir + "/" + fileName, text)) {
            ConfigProblem problem;
            problem.File = fileName;
            problem.Message = "file is missing";
            _problems.push_back(std::move(problem));
            continue;
        }
        table->Parse(text, fileName, EnumConfigParseMode::CollectAll, _problems);
    }
}

void ConfigValidator::CheckReferences() {
    for (const auto& rule : ConfigReferenceRules::All()) {
        const BaseConfig* table = Table(rule.Table);
        const BaseConfig* target = Table(rule.Target);
        const int field = table ? table->FieldIndexOf(rule.Field) : -1;
        if (table == nullptr || target == nullptr || field < 0)
            continue; // a rule naming what does not exist is caught by the rule tests
        const bool textKeys = target->FieldTypeAt(target->KeyFieldIndex()) == EnumConfigFieldType::String;
        const std::string targetFile = ConfigLoader::FileNameOf(*target);
        auto checkId = [&](size_t row, std::string_view item) {
            if (textKeys) {
                if (!target->HasTextKey(item))
                    Report(EnumConfigSeverity::Error, table, row, rule.Field,
                           "no row \"" + std::string(item) + "\" in " + targetFile);
                return;
            }
            int id = 0;
            if (!ConfigList::TryParseInt(item, id))
                Report(EnumConfigSeverity::Error, table, row, rule.Field,
                       "list item \"" + std::string(item) + "\" is not a whole number");
            else if (!target->HasIntKey(id))
                Report(EnumConfigSeverity::Error, table, row, rule.Field,
                       "no row " + std::to_string(id) + " in " + targetFile);
        };
        for (size_t row = 0; row < table->RowCount(); ++row) {
            const ConfigValue value = table->ValueAt(row, field);
            if (const int* id = std::get_if<int>(&value)) {
                if (*id != 0 && !target->HasIntKey(*id))
                    Report(EnumConfigSeverity::Error, table, row, rule.Field,
                           "no row " + std::to_string(*id) + " in " + targetFile);
            } else if (const std::string_view* text = std::get_if<std::string_view>(&value)) {
                if (rule.Shape == EnumConfigReferenceShape::List)
                    ConfigList::ForEach(*text, [&](std::string_view item) { checkId(row, item); });
                else if (!text->empty())
                    checkId(row, *text);
            }
        }
    }
}

void ConfigValidator::CheckAddresses() {
    const auto missing = _options.StrictAddresses ? EnumConfigSeverity::Error : EnumConfigSeverity::Warning;
    for (const auto& rule : ConfigAddressRules::All()) {
        const BaseConfig* table = Table(rule.Table);
        const int field = table ? table->FieldIndexOf(rule.Field) : -1;
        if (field < 0)
            continue;
        for (size_t row = 0; row < table->RowCount(); ++row) {
            const ConfigValue value = table->ValueAt(row, field);
            const std::string_view* address = std::get_if<std::string_view>(&value);
            if (address == nullptr || address->empty())
                continue; // no asset
            if (!ContentAddress::IsSafe(*address))
                Report(EnumConfigSeverity::Error, table, row, rule.Field,
                       "address \"" + std::string(*address) +
                           "\" is not allowed (no \"..\", leading slash, drive or backslash)");
            else if (ContentAddress::Resolve(_contentDir, *address).empty())
                Report(missing, table, row, rule.Field,
                       "address \"" + std::string(*address) + "\" does not resolve under content/");
        }
    }
}

void ConfigValidator::CheckLevelFiles() {
    const fs::path folder = fs::path(_contentDir) / "LevelData";
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    std::sort(files.begin(), files.end()); // stable report order
    for (const auto& path : files) {
        ConfigProblem problem;
        problem.File = fs::relative(path, _contentDir, error).generic_string();
        if (path.extension() != ".json") {
            problem.Severity = EnumConfigSeverity::Warning;
            problem.Message = "not a level file (level files are .json)";
            _problems.push_back(std::move(problem));
            continue;
        }
        std::string text;
        if (!ConfigLoader::ReadFile(path.string(), text)) {
            problem.Message = "cannot be read";
            _problems.push_back(std::move(problem));
            continue;
        }
        try {
            const nlohmann::json level = nlohmann::json::parse(text);
            (void)level;
        } catch (const nlohmann::json::exception& e) {
            problem.Message = "not valid JSON: " + BaseConfig::JsonErrorText(e.what());
            _problems.push_back(std::move(problem));
        }
    }
}
