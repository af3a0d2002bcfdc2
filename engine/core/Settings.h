#pragma once
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Flat key → value settings from content/settings.json, each overridable from the command line.
class Settings {
public:
    // Loads the file; a missing file is fine, a malformed one is an error (returned false).
    static bool Load(const std::string& path, std::string* error = nullptr);
    // A command-line value: JSON when it parses as JSON, otherwise a plain string.
    static void Override(const std::string& key, const std::string& value);
    static void Set(const std::string& key, nlohmann::json value);
    static void Clear();

    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, const std::string& fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);

private:
    static const nlohmann::json* Find(std::string_view key);
    static inline std::map<std::string, nlohmann::json, std::less<>> _values;
};

} // namespace engine
