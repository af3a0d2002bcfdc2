#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Problem.h"
#include "engine/save/SaveLoadResult.h"

namespace engine {

// Small key-value settings outside the save: a plain JSON file, replaced crash-safely with a backup.
// A key holds one type; reading it as another type yields the reader's default and a warning.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path path) : _path(std::move(path)) {}

    // Replaces the contents with the file's, or its backup's; a broken file is moved aside and logged,
    // and with no usable copy the store starts empty.
    SaveLoadResult Load();
    // The problem names the file and what failed.
    Status Save() const;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value) { Store(key, value); }
    // JSON has no NaN or infinity: such a value is refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }
    bool HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
    bool DeleteKey(std::string_view key);
    void DeleteAll() { _values.clear(); }

    const std::filesystem::path& Path() const { return _path; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void Store(std::string_view key, Value value);
    template <class T> const T* Typed(std::string_view key, const char* wanted) const;
    Status Decode(std::string_view bytes);

    std::filesystem::path _path;
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace engine
