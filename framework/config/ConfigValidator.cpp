/*
 * Checks a whole content folder in one pass, collecting problems instead of stopping at the first.
 * Run empties the shared state, builds a fresh set of tables, and then lets each check append to
 * the same error and warning lists. The row, range, reference and address checks find their tables
 * by name through Table, so they need CheckTables to have run before them. The level and content
 * file checks work from the disk alone. Errors decide the result; warnings are only listed.
 */
#include "framework/config/ConfigValidator.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/core/JsonText.h"
#include "framework/config/AnimationRowCheck.h"
#include "framework/config/BuffRowCheck.h"
#include "framework/config/ConfigAddressRules.h"
#include "framework/config/ConfigCatalog.h"
#include "framework/config/ConfigList.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigProblem.h"
#include "framework/config/ConfigRangeRules.h"
#include "framework/config/ConfigReferenceRules.h"
#include "framework/config/ConfigRowRules.h"
#include "framework/config/ContentAddress.h"
#include "framework/config/ContentFileChecker.h"
#include "framework/config/DuplicateMemberFinder.h"
#include "framework/config/SkillRowCheck.h"

namespace fs = std::filesystem;

ConfigValidator::ConfigValidator(std::string contentDir, ConfigValidatorOptions options)
    : _contentDir(std::move(contentDir)), _options(options) {}

// Clearing all three lists first lets the same validator run again without carrying over old
// problems.
bool ConfigValidator::Run() {
    _errors.clear();
    _warnings.clear();
    _tables.clear();
    CheckFolder();
    if (!_errors.empty())
        return false; // nothing else can be read
    CheckTables();
    CheckRows();
    CheckRanges();
    CheckReferences();
    CheckAddresses();
    // The three row checkers get a lookup by name instead of the table list, so the pairing of
    // names with tables stays in Table.
    AnimationRowCheck(_contentDir, [this](std::string_view name) { return Table(name); }).Run(_errors);
    SkillRowCheck(_contentDir, [this](std::string_view name) { return Table(name); }).Run(_errors);
    BuffRowCheck([this](std::string_view name) { return Table(name); }).Run(_errors);
    CheckLevelFiles();
    CheckContentFiles();
    return _errors.empty();
}

// Pairs catalog entry i with _tables[i], which holds only while CreateLoadable builds the tables
// in the order Loadable lists them. The second bound makes every lookup return nullptr before
// CheckTables has filled the list. Callers must expect nullptr for an unknown name too.
const BaseConfig* ConfigValidator::Table(std::string_view tableName) const {
    const auto entries = ConfigCatalog::Loadable();
    for (size_t i = 0; i < entries.size() && i < _tables.size(); ++i)
        if (tableName == entries[i].TableName)
            return _tables[i].get();
    return nullptr;
}

// The row given here is an index into the table's parsed rows; FileRowOf turns it into the
// position in the file, which is what the reader of the message needs. The table must not be null.
void ConfigValidator::Report(bool error, const BaseConfig* table, size_t row, std::string_view field,
                             std::string message) {
    (error ? _errors : _warnings)
        .push_back(ConfigProblem(ConfigLoader::FileNameOf(*table), table->FileRowOf(row), table->KeyTextOf(row),
                                 field, std::move(message)));
}

void ConfigValidator::CheckFolder() {
    std::error_code error;
    // The overload with an error code returns false for a path that cannot be examined, where the
    // other one would throw.
    if (!fs::is_directory(_contentDir, error)) {
        _errors.push_back(engine::Problem("not a folder", _contentDir));
        return;
    }
    // Opening with an error code gives the end iterator for an empty folder and also for one that
    // cannot be opened, so both end the run here.
    if (fs::directory_iterator(_contentDir, error) == fs::directory_iterator())
        _errors.push_back(engine::Problem("the content folder is empty", _contentDir));
}

void ConfigValidator::CheckTables() {
    _tables = ConfigCatalog::CreateLoadable(EnumConfigInstance::Detached);
    for (auto& table : _tables) {
        const std::string fileName = ConfigLoader::FileNameOf(*table);
        engine::Result<std::string> text = ConfigLoader::ReadFile(_contentDir + "/" + fileName);
        if (!text) {
            const bool missing = text.Error().message == engine::FILE_MISSING;
            _errors.push_back(engine::Problem(missing ? "file is missing" : text.Error().message, fileName));
            // The table stays in _tables although its file was not read; taking it out would shift
            // the ones after it and break the index pairing in Table.
            continue;
        }
        table->Parse(text.Value(), fileName, EnumConfigParseMode::CollectAll, _errors);
        // Repeated members have to be looked for in the raw text, because a parsed JSON object
        // keeps one value per name.
        CheckDuplicateMembers(*table, text.Value());
    }
}

void ConfigValidator::CheckDuplicateMembers(const BaseConfig& table, std::string_view text) {
    const std::string fileName = ConfigLoader::FileNameOf(table);
    for (const DuplicateMember& repeat : DuplicateMemberFinder::Find(text)) {
        std::string key;
        // The finder gives a position in the file, while the table counts its own rows, so the key
        // is found by comparing FileRowOf. If no parsed row came from that position, the key stays
        // empty and the row number alone marks the place.
        for (size_t row = 0; row < table.RowCount(); ++row)
            if (table.FileRowOf(row) == repeat.Row)
                key = table.KeyTextOf(row);
        // The earlier spelling is added only when it differs: "Id" followed by "ID" gives (first
        // as "Id"), while "Id" twice gives no addition.
        const std::string first = repeat.First == repeat.Name ? "" : " (first as \"" + repeat.First + "\")";
        _errors.push_back(ConfigProblem(fileName, repeat.Row, key, repeat.Name,
                                        "member given twice in the row" + first + "; only the last would be used"));
    }
}

void ConfigValidator::CheckRows() {
    for (const char* tableName : ConfigRowRules::RowsRequired()) {
        const BaseConfig* table = Table(tableName);
        if (table != nullptr && table->RowCount() == 0 &&
            ConfigLoader::HasFile(*table, _contentDir)) // a missing file is reported already
            _errors.push_back(engine::Problem("has no rows; the game needs at least one",
                                              ConfigLoader::FileNameOf(*table)));
    }
}

void ConfigValidator::CheckRanges() {
    for (const auto& rule : ConfigRangeRules::NonNegative()) {
        const BaseConfig* table = Table(rule.Table);
        // A missing table also gives -1, so the one test below covers both cases and the table can
        // be used freely after it.
        const int field = table ? table->FieldIndexOf(rule.Field) : -1;
        if (field < 0)
            continue; // a rule naming what does not exist is caught by the rule tests
        for (size_t row = 0; row < table->RowCount(); ++row) {
            const ConfigValue value = table->ValueAt(row, field);
            const int* number = std::get_if<int>(&value);
            // A value that is not held as an int is passed over. With Min 0, a value of -5 reads
            // "is -5; it may not be negative"; with Min 1, a value of 0 reads "is 0; it may not be
            // below 1".
            if (number == nullptr || *number >= rule.Min)
                continue;
            Report(true, table, row, rule.Field,
                   "is " + std::to_string(*number) +
                       (rule.Min == 0 ? "; it may not be negative"
                                      : "; it may not be below " + std::to_string(rule.Min)));
        }
    }
}

void ConfigValidator::CheckReferences() {
    for (const auto& rule : ConfigReferenceRules::All()) {
        const BaseConfig* table = Table(rule.Table);
        const BaseConfig* target = Table(rule.Target);
        const int field = table ? table->FieldIndexOf(rule.Field) : -1;
        if (table == nullptr || target == nullptr || field < 0)
            continue; // a rule naming what does not exist is caught by the rule tests
        // The target's key type decides how a text item is compared: as text, or as a number after
        // parsing.
        const bool textKeys = target->FieldTypeAt(target->KeyFieldIndex()) == EnumConfigFieldType::String;
        const std::string targetFile = ConfigLoader::FileNameOf(*target);
        // Checks one id taken from a text field. With number keys, an item that does not parse and
        // an item that parses but has no row give different messages, so a typing mistake can be
        // told from a missing row.
        auto checkId = [&](size_t row, std::string_view item) {
            if (textKeys) {
                if (!target->HasTextKey(item))
                    Report(true, table, row, rule.Field,
                           "no row \"" + std::string(item) + "\" in " + targetFile);
                return;
            }
            int id = 0;
            if (!ConfigList::TryParseInt(item, id))
                Report(true, table, row, rule.Field,
                       "list item \"" + std::string(item) + "\" is not a whole number");
            else if (!target->HasIntKey(id))
                Report(true, table, row, rule.Field,
                       "no row " + std::to_string(id) + " in " + targetFile);
        };
        for (size_t row = 0; row < table->RowCount(); ++row) {
            const ConfigValue value = table->ValueAt(row, field);
            if (const int* id = std::get_if<int>(&value)) {
                // In an int field 0 means no reference. A 0 written in a text field has no such
                // exemption and is looked up like other ids.
                if (*id != 0 && !target->HasIntKey(*id))
                    Report(true, table, row, rule.Field,
                           "no row " + std::to_string(*id) + " in " + targetFile);
            } else if (const std::string_view* text = std::get_if<std::string_view>(&value)) {
                // A list is split and checked item by item, so one field can give several
                // problems. Otherwise the whole text is one id, and an empty text means no
                // reference.
                if (rule.Shape == EnumConfigReferenceShape::List)
                    ConfigList::ForEach(*text, [&](std::string_view item) { checkId(row, item); });
                else if (!text->empty())
                    checkId(row, *text);
            }
        }
    }
}

void ConfigValidator::CheckAddresses() {
    // Strictness changes only how an unresolved address is reported; an address that is not
    // allowed is an error either way.
    const bool missing = _options.StrictAddresses;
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
            // This must be asked before Resolve, which returns an empty string for a refused
            // address as well and would hide the real reason.
            if (!ContentAddress::IsSafe(*address))
                Report(true, table, row, rule.Field,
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
    // A content folder without LevelData is accepted, with neither an error nor a warning.
    if (!fs::is_directory(folder, error))
        return;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (!it->is_directory(error))
            files.push_back(it->path());
    std::sort(files.begin(), files.end()); // stable report order
    for (const auto& path : files) {
        // Forward slashes and a path relative to the content folder give the same report text on
        // every platform.
        const std::string file = fs::relative(path, _contentDir, error).generic_string();
        if (path.extension() != ".json") {
            _warnings.push_back(engine::Problem("not a level file (level files are .json)", file));
            continue;
        }
        engine::Result<std::string> text = ConfigLoader::ReadFile(path.string());
        if (!text) {
            _errors.push_back(engine::Problem(text.Error().message, file));
            continue;
        }
        // Only the JSON syntax is tested; the parsed level is dropped at once and its members are
        // not looked at.
        if (auto level = engine::ParseJson(text.Value(), file); !level)
            _errors.push_back(level.TakeError());
    }
}

void ConfigValidator::CheckContentFiles() {
    // Tables and level files are skipped in there, so their problems are not reported a second
    // time.
    ContentFileChecker(_contentDir).Run(_errors, _warnings);
}
