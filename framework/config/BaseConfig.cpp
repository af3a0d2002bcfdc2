#include "framework/config/BaseConfig.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

BaseConfig::BaseConfig(std::string assetName, std::string resourcePath, std::string addressableName,
                       EnumAssetLoadType assetLoadType)
    : _assetName(std::move(assetName)), _resourcePath(std::move(resourcePath)),
      _addressableName(std::move(addressableName)), _assetLoadType(assetLoadType) {}

std::string BaseConfig::JsonErrorText(const char* what) {
    // nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest says where.
    std::string text = what;
    if (!text.empty() && text[0] == '[') {
        auto end = text.find("] ");
        if (end != std::string::npos)
            text.erase(0, end + 2);
    }
    return text;
}

bool BaseConfig::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

ConfigLoadResult BaseConfig::ParseJson(std::string_view text, std::string_view fileName) {
    ConfigProblemList problems;
    ConfigLoadResult result;
    result.Status = Parse(text, fileName, EnumConfigParseMode::StopAtFirst, problems);
    if (!problems.empty()) {
        result.Error = problems.front().ToString();
        engine::Log::Error(result.Error);
    }
    return result;
}

EnumConfigLoadStatus BaseConfig::Parse(std::string_view text, std::string_view fileName,
                                       EnumConfigParseMode mode, ConfigProblemList& problems) {
    if (IsBlank(text)) {
        engine::Log::Debug("Config " + _assetName + " is empty");
        return EnumConfigLoadStatus::Empty;
    }
    auto fileProblem = [&](std::string message) {
        ConfigProblem problem;
        problem.File = std::string(fileName);
        problem.Message = std::move(message);
        problems.push_back(std::move(problem));
        return EnumConfigLoadStatus::Invalid;
    };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return fileProblem("not valid JSON: " + JsonErrorText(e.what()));
    }
    if (!document.is_array())
        return fileProblem(std::string("expected a JSON array of rows, found ") + document.type_name());

    bool ok = true;
    for (size_t i = 0; i < document.size(); ++i) {
        if (!ReadRow(document[i], static_cast<int>(i), fileName, mode, problems)) {
            ok = false;
            if (mode == EnumConfigParseMode::StopAtFirst)
                break;
        }
    }
    return ok ? EnumConfigLoadStatus::Loaded : EnumConfigLoadStatus::Invalid;
}

bool BaseConfig::ReadRow(const nlohmann::json& row, int fileRow, std::string_view fileName,
                         EnumConfigParseMode mode, ConfigProblemList& problems) {
    auto report = [&](const std::string& key, std::string_view field, std::string message) {
        ConfigProblem problem;
        problem.File = std::string(fileName);
        problem.Row = fileRow;
        problem.Key = key;
        problem.Field = std::string(field);
        problem.Message = std::move(message);
        problems.push_back(std::move(problem));
    };
    if (!row.is_object()) {
        report({}, {}, std::string("expected a JSON object, found ") + row.type_name());
        return false;
    }

    // The key first, so that every later message can name the row by it.
    BeginRow();
    const int keyField = KeyFieldIndex();
    const nlohmann::json* keyValue = nullptr;
    std::string_view keyMember = FieldNameAt(keyField);
    for (auto it = row.begin(); it != row.end(); ++it) {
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
    if (const char* error = ReadRowField(keyField, *keyValue)) {
        report({}, keyMember, error);
        return false;
    }
    const std::string key = RowKeyText();

    bool ok = true;
    for (auto it = row.begin(); it != row.end(); ++it) {
        const int field = FieldIndexOf(it.key());
        if (field < 0 || field == keyField)
            continue; // members the template does not have are ignored
        if (const char* error = ReadRowField(field, it.value())) {
            report(key, it.key(), error);
            ok = false;
            if (mode == EnumConfigParseMode::StopAtFirst)
                return false;
        }
    }

    const int firstRow = FileRowOfRowKey();
    if (firstRow >= 0) {
        report(key, keyMember, "duplicate key, first used in row " + std::to_string(firstRow));
        return false;
    }
    // Checking keeps a row with a bad field, so references to it do not show up as dangling too.
    KeepRow(fileRow);
    return ok;
}
