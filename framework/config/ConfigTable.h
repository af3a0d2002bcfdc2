#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "framework/config/BaseConfig.h"
#include "framework/config/ConfigValueReader.h"

// Hash for int and text keys; text keys are looked up by string_view without a copy.
struct ConfigKeyHash {
    using is_transparent = void;
    size_t operator()(int key) const { return std::hash<int>{}(key); }
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    size_t operator()(const std::string& key) const { return std::hash<std::string_view>{}(key); }
};

template <class TMember> struct ConfigMemberType;
template <class TClass, class TValue> struct ConfigMemberType<TValue TClass::*> { using Type = TValue; };

// The shape shared by every table: rows of TTemplate (which lists its Fields() and its KEY member)
// kept in file order and indexed by key. TDerived names its asset in ASSET_NAME; the most recently
// constructed shared object of a table class is the one the static lookups read.
template <class TDerived, class TTemplate> class ConfigTable : public BaseConfig {
public:
    using Template = TTemplate;
    using KeyType = typename ConfigMemberType<std::remove_const_t<decltype(TTemplate::KEY)>>::Type;
    using KeyArg = std::conditional_t<std::is_same_v<KeyType, std::string>, std::string_view, int>;

    explicit ConfigTable(EnumConfigInstance instance = EnumConfigInstance::Shared)
        : BaseConfig(TDerived::ASSET_NAME, std::string("Config/") + TDerived::ASSET_NAME,
                     std::string("Config/") + TDerived::ASSET_NAME, EnumAssetLoadType::Addressable) {
        if (instance == EnumConfigInstance::Shared)
            _instance = this;
    }
    ~ConfigTable() override {
        if (_instance == this)
            _instance = nullptr;
    }

    static TDerived* Instance() { return static_cast<TDerived*>(_instance); }
    // The shared row, or null when the key is missing or the table does not exist.
    static const TTemplate* GetDataByKey(KeyArg key) { return _instance ? _instance->Find(key) : nullptr; }
    // Every row in file order; empty without an instance.
    static const std::deque<TTemplate>& Data() {
        static const std::deque<TTemplate> NONE;
        return _instance ? _instance->_rows : NONE;
    }
    static int Count() { return _instance ? static_cast<int>(_instance->_rows.size()) : 0; }

    const TTemplate* Find(KeyArg key) const {
        auto it = _datas.find(key);
        return it == _datas.end() ? nullptr : &_rows[it->second];
    }
    const std::deque<TTemplate>& Rows() const { return _rows; }

    size_t RowCount() const override { return _rows.size(); }
    int FileRowOf(size_t row) const override { return _fileRows[row]; }
    std::string KeyTextOf(size_t row) const override { return KeyText(_rows[row].*TTemplate::KEY); }
    int FieldIndexOf(std::string_view name) const override {
        const auto fields = TTemplate::Fields();
        for (size_t i = 0; i < fields.size(); ++i)
            if (ConfigValueReader::SameName(fields[i].Name, name))
                return static_cast<int>(i);
        return -1;
    }
    const char* FieldNameAt(int field) const override { return TTemplate::Fields()[field].Name; }
    EnumConfigFieldType FieldTypeAt(int field) const override { return TTemplate::Fields()[field].Type(); }
    int KeyFieldIndex() const override {
        static const int index = FindKeyField();
        return index;
    }
    ConfigValue ValueAt(size_t row, int field) const override {
        return std::visit(
            [&](auto member) -> ConfigValue {
                const auto& value = _rows[row].*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    return std::string_view(value);
                else
                    return value;
            },
            TTemplate::Fields()[field].Pointer);
    }
    bool HasIntKey(int key) const override {
        if constexpr (std::is_same_v<KeyArg, int>)
            return Find(key) != nullptr;
        else
            return false;
    }
    bool HasTextKey(std::string_view key) const override {
        if constexpr (std::is_same_v<KeyArg, std::string_view>)
            return Find(key) != nullptr;
        else
            return false;
    }

protected:
    // Fills this table from a remote text, all or nothing: a text that is empty, does not parse or
    // does not fit leaves the table as it was, and the reason is logged.
    bool ParseRemote(std::string_view text, std::string_view valueName) {
        if (IsBlank(text)) {
            engine::Log::Debug("Remote value " + std::string(valueName) + " is empty");
            return false;
        }
        TDerived fresh(EnumConfigInstance::Detached);
        std::vector<engine::Problem> problems;
        if (fresh.Parse(text, valueName, EnumConfigParseMode::StopAtFirst, problems) !=
            EnumConfigLoadStatus::Loaded) {
            engine::Log::Warning("Remote value " + problems.front().Text());
            return false;
        }
        for (size_t i = 0; i < fresh._rows.size(); ++i) {
            if (Find(fresh._rows[i].*TTemplate::KEY) != nullptr) {
                engine::Log::Warning("Remote value " + std::string(valueName) + ": row " +
                                     std::to_string(fresh._fileRows[i]) + ": key " + fresh.KeyTextOf(i) +
                                     " is already in the table");
                return false;
            }
        }
        for (size_t i = 0; i < fresh._rows.size(); ++i) {
            _pending = fresh._rows[i];
            KeepRow(fresh._fileRows[i]);
        }
        return true;
    }

    void BeginRow() override { _pending = TTemplate{}; }
    const char* ReadRowField(int field, const nlohmann::json& value) override {
        return std::visit([&](auto member) { return ConfigValueReader::Read(value, _pending.*member); },
                          TTemplate::Fields()[field].Pointer);
    }
    std::string RowKeyText() const override { return KeyText(_pending.*TTemplate::KEY); }
    int FileRowOfRowKey() const override {
        auto it = _datas.find(_pending.*TTemplate::KEY);
        return it == _datas.end() ? -1 : _fileRows[it->second];
    }
    void KeepRow(int fileRow) override {
        _datas.emplace(_pending.*TTemplate::KEY, _rows.size());
        _rows.push_back(std::move(_pending));
        _fileRows.push_back(fileRow);
    }

private:
    static std::string KeyText(int key) { return std::to_string(key); }
    static std::string KeyText(const std::string& key) { return key; }

    static int FindKeyField() {
        const auto fields = TTemplate::Fields();
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].Pointer == typename ConfigField<TTemplate>::Member(TTemplate::KEY))
                return static_cast<int>(i);
        return -1;
    }

    static inline ConfigTable* _instance = nullptr; // kept as the base, so teardown needs no cast

    std::deque<TTemplate> _rows; // file order; a deque keeps handed-out rows in place
    std::vector<int> _fileRows;  // index in the file of each row
    std::unordered_map<KeyType, size_t, ConfigKeyHash, std::equal_to<>> _datas; // key -> row
    TTemplate _pending;
};
