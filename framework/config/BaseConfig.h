#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Problem.h"
#include "framework/config/ConfigField.h"
#include "framework/config/ConfigLoadResult.h"
#include "framework/config/ConfigProblem.h"
#include "framework/config/EnumAssetLoadType.h"

enum class EnumConfigParseMode {
    Undefined = 0,
    StopAtFirst, // loading: the first problem ends the parse; the rows before it stay
    CollectAll,  // checking: every problem is reported and every row with a usable key is kept
};

// Shared: the table becomes its class's static instance. Detached: it does not (checks, remote values).
enum class EnumConfigInstance { Undefined = 0, Shared, Detached };

// One field value of a row, for checks that work on any table.
using ConfigValue = std::variant<std::monostate, int, float, bool, std::string_view>;

// A read-only design table: one JSON array of row objects, kept by each row's key.
class BaseConfig {
public:
    BaseConfig(std::string assetName, std::string resourcePath, std::string addressableName,
               EnumAssetLoadType assetLoadType);
    virtual ~BaseConfig() = default;
    BaseConfig(const BaseConfig&) = delete;
    BaseConfig& operator=(const BaseConfig&) = delete;

    const std::string& AssetName() const { return _assetName; }
    const std::string& ResourcePath() const { return _resourcePath; }
    const std::string& AddressableName() const { return _addressableName; }
    EnumAssetLoadType AssetLoadType() const { return _assetLoadType; }
    bool IsLoaded() const { return _isLoaded; }
    void SetIsLoaded(bool loaded) { _isLoaded = loaded; }

    // Parses a table's whole text and adds its rows. The first problem ends the parse (the rows
    // before it stay); it is logged as an error and returned. fileName is used in messages.
    // Success is Loaded, or Empty for a blank text.
    engine::Result<EnumConfigLoadStatus> ParseJson(std::string_view text, std::string_view fileName);
    // The parse itself; reports into problems and logs nothing but the empty-table line. Checking
    // (CollectAll) also reports members the template does not have, which loading ignores.
    EnumConfigLoadStatus Parse(std::string_view text, std::string_view fileName, EnumConfigParseMode mode,
                               std::vector<engine::Problem>& problems);

    // Generic view of the rows, in file order.
    virtual size_t RowCount() const = 0;
    virtual int FileRowOf(size_t row) const = 0; // index of the row in its file's array
    virtual std::string KeyTextOf(size_t row) const = 0;
    virtual int FieldIndexOf(std::string_view name) const = 0; // any letter case; -1 if none
    virtual const char* FieldNameAt(int field) const = 0;
    virtual EnumConfigFieldType FieldTypeAt(int field) const = 0;
    virtual int KeyFieldIndex() const = 0;
    virtual ConfigValue ValueAt(size_t row, int field) const = 0;
    virtual bool HasIntKey(int key) const = 0;
    virtual bool HasTextKey(std::string_view key) const = 0;

    static bool IsBlank(std::string_view text);

protected:
    // The row being read: cleared, filled field by field, checked against the rows kept, kept.
    virtual void BeginRow() = 0;
    virtual const char* ReadRowField(int field, const nlohmann::json& value) = 0;
    virtual std::string RowKeyText() const = 0;
    virtual int FileRowOfRowKey() const = 0; // file row already holding the row's key, or -1
    virtual void KeepRow(int fileRow) = 0;

private:
    bool ReadRow(const nlohmann::json& row, int fileRow, std::string_view fileName, EnumConfigParseMode mode,
                 std::vector<engine::Problem>& problems);

    std::string _assetName;
    std::string _resourcePath;
    std::string _addressableName;
    EnumAssetLoadType _assetLoadType = EnumAssetLoadType::Undefined;
    bool _isLoaded = false;
};
