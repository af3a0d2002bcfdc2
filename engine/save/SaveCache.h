#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Problem.h"

namespace engine {

using SaveValue = std::variant<int32_t, bool, std::string, std::vector<int32_t>>;

// The save's values in memory, by key. Reads never touch the disk; SaveFile writes the whole cache.
// A key holds one type; reading it as another type yields the reader's default and a warning.
class SaveCache {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::vector<int32_t> GetIntList(std::string_view key, const std::vector<int32_t>& defaultValue) const;

    void SetInt(std::string_view key, int32_t value) { Store(key, value); }
    void SetBool(std::string_view key, bool value) { Store(key, value); }
    void SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }
    void SetIntList(std::string_view key, std::vector<int32_t> value) { Store(key, std::move(value)); }

    // Generic forms for callers that are themselves generic; enumerations are kept as their int value.
    template <class T> T Get(std::string_view key, const T& defaultValue) const;
    template <class T> void Set(std::string_view key, const T& value);

    // The stored value, or nullptr.
    const SaveValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return _values.find(key) != _values.end(); }
    bool Delete(std::string_view key);
    void Clear() { _values.clear(); }
    std::vector<std::string> Keys() const;
    size_t Count() const { return _values.size(); }

    // {"KEY": {"type": "int"|"bool"|"string"|"intList", "value": ...}, ...}
    nlohmann::json ToJson() const;
    // Replaces the contents; on a malformed document leaves the cache untouched, and the problem
    // names the key (its where) and the field.
    Status FromJson(const nlohmann::json& document);

private:
    void Store(std::string_view key, SaveValue value);
    template <class T> const T* Typed(std::string_view key, const char* wanted) const;

    std::map<std::string, SaveValue, std::less<>> _values;
};

template <class T> T SaveCache::Get(std::string_view key, const T& defaultValue) const {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(GetInt(key, static_cast<int32_t>(defaultValue)));
    } else if constexpr (std::is_same_v<T, bool>) {
        return GetBool(key, defaultValue);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return GetInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return GetString(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
        return GetIntList(key, defaultValue);
    } else {
        static_assert(!sizeof(T),
                      "save values are int32_t, bool, std::string, std::vector<int32_t> or enums");
    }
}

template <class T> void SaveCache::Set(std::string_view key, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        SetInt(key, static_cast<int32_t>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        SetBool(key, value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        SetInt(key, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        SetString(key, value);
    } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
        SetIntList(key, value);
    } else {
        static_assert(!sizeof(T),
                      "save values are int32_t, bool, std::string, std::vector<int32_t> or enums");
    }
}

} // namespace engine
