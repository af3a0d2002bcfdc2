#pragma once
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {

// Flat key → value settings from content/settings.json, each overridable from the command line.
class Settings {
public:
    // Loads the file; a missing file is fine, a malformed one is the problem returned (and not logged).
    static Status Load(const std::string& path);
    // A command-line value: JSON when it parses as JSON, otherwise a plain string.
    static void Override(const std::string& key, const std::string& value);
    // The value Override stores for the text.
    static nlohmann::json ReadOverride(std::string_view key, const std::string& value);
    static void Set(const std::string& key, nlohmann::json value);
    static void Clear();

    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, const std::string& fallback = {});
    // The fallback also when the value is not a number within the int range.
    static int GetInt(std::string_view key, int fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);

private:
    static const nlohmann::json* Find(std::string_view key);
    static inline std::map<std::string, nlohmann::json, std::less<>> _values;
};

} // namespace engine
