/*
 * Turns a table's JSON text into rows through hooks that the derived table supplies. ParseJson
 * runs Parse in stop-at-first mode, Parse hands the array's elements to ReadRow, and ReadRow
 * drives the hooks in a fixed order: BeginRow, ReadRowField for the key, ReadRowField for the
 * other members, FileRowOfRowKey, then KeepRow. Problems collect in the caller's vector. Nothing
 * here clears rows kept earlier or sets the loaded flag.
 */
#include "framework/config/BaseConfig.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

BaseConfig::BaseConfig(std::string assetName, std::string resourcePath, std::string addressableName,
                       EnumAssetLoadType assetLoadType)
    : _assetName(std::move(assetName)), _resourcePath(std::move(resourcePath)),
      _addressableName(std::move(addressableName)), _assetLoadType(assetLoadType) {}

bool BaseConfig::IsBlank(std::string_view text) {
    // An empty text also gives npos, so it counts as blank just like one of spaces and line
    // breaks.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

engine::Result<EnumConfigLoadStatus> BaseConfig::ParseJson(std::string_view text, std::string_view fileName) {
    std::vector<engine::Problem> problems;
    const EnumConfigLoadStatus status = Parse(text, fileName, EnumConfigParseMode::StopAtFirst, problems);
    // In stop-at-first mode an Invalid status comes with exactly one problem, so the front one is
    // the whole report.
    if (!problems.empty()) {
        engine::Log::Error(problems.front().Text());
        return std::move(problems.front());
    }
    return status;
}

EnumConfigLoadStatus BaseConfig::Parse(std::string_view text, std::string_view fileName,
                                       EnumConfigParseMode mode, std::vector<engine::Problem>& problems) {
    // Must come before the JSON parser: an empty text is not valid JSON and would end as Invalid
    // instead of Empty.
    if (IsBlank(text)) {
        engine::Log::Debug("Config " + _assetName + " is empty");
        return EnumConfigLoadStatus::Empty;
    }
    auto fileProblem = [&](std::string message) {
        problems.push_back(ConfigProblem(fileName, -1, {}, {}, std::move(message)));
        return EnumConfigLoadStatus::Invalid;
    };
    auto parsed = engine::ParseJson(text, std::string(fileName));
    if (!parsed)
        return fileProblem(parsed.Error().message);
    const nlohmann::json document = std::move(parsed).Value();
    if (!document.is_array())
        return fileProblem(std::string("expected a JSON array of rows, found ") + document.type_name());

    bool ok = true;
    for (size_t i = 0; i < document.size(); ++i) {
        // With three rows and row 1 bad, loading keeps row 0 and never reads row 2, while checking
        // reads row 2 as well. Both return Invalid.
        if (!ReadRow(document[i], static_cast<int>(i), fileName, mode, problems)) {
            ok = false;
            if (mode == EnumConfigParseMode::StopAtFirst)
                break;
        }
    }
    return ok ? EnumConfigLoadStatus::Loaded : EnumConfigLoadStatus::Invalid;
}

bool BaseConfig::ReadRow(const nlohmann::json& row, int fileRow, std::string_view fileName,
                         EnumConfigParseMode mode, std::vector<engine::Problem>& problems) {
    auto report = [&](const std::string& key, std::string_view field, std::string message) {
        problems.push_back(ConfigProblem(fileName, fileRow, key, field, std::move(message)));
    };
    if (!row.is_object()) {
        report({}, {}, std::string("expected a JSON object, found ") + row.type_name());
        return false;
    }

    // The key first, so that every later message can name the row by it.
    BeginRow();
    const int keyField = KeyFieldIndex();
    const nlohmann::json* keyValue = nullptr;
    // Starts as the template's own name, so a missing key can still be named; a match replaces it
    // with the file's spelling.
    std::string_view keyMember = FieldNameAt(keyField);
    for (auto it = row.begin(); it != row.end(); ++it) {
        // Members are compared through FieldIndexOf, which ignores letter case, so a direct lookup
        // by name would miss some spellings.
        if (FieldIndexOf(it.key()) == keyField) {
            keyValue = &it.value();
            keyMember = it.key();
            break;
        }
    }
    if (keyValue == nullptr || keyValue->is_null()) {
        report({}, keyMember, "missing key");
        return false;
    }
    // ReadRowField returns null on success and otherwise the message to report.
    if (const char* error = ReadRowField(keyField, *keyValue)) {
        report({}, keyMember, error);
        return false;
    }
    const std::string key = RowKeyText();

    bool ok = true;
    for (auto it = row.begin(); it != row.end(); ++it) {
        const int field = FieldIndexOf(it.key());
        if (field < 0) {
            // Loading ignores a member the template does not have; checking names it, since it is
            // most often a misspelt field whose value never arrives.
            if (mode == EnumConfigParseMode::CollectAll) {
                report(key, it.key(), "unknown field (not in " + _assetName + ")");
                ok = false;
            }
            continue;
        }
        if (field == keyField)
            continue;
        if (const char* error = ReadRowField(field, it.value())) {
            report(key, it.key(), error);
            ok = false;
            if (mode == EnumConfigParseMode::StopAtFirst)
                return false;
        }
    }

    // Looked up after the other fields, so that checking reports a repeated row's bad fields too.
    // The first row with a key wins; the later one is not kept.
    const int firstRow = FileRowOfRowKey();
    if (firstRow >= 0) {
        report(key, keyMember, "duplicate key, first used in row " + std::to_string(firstRow));
        return false;
    }
    // Checking keeps a row with a bad field, so references to it do not show up as dangling too.
    KeepRow(fileRow);
    return ok;
}
