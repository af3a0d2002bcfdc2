/*
 * Holds one process-wide map of JSON values, filled from a file, from command-line text or
 * directly by code. The typed getters look a key up through Find and return the caller's fallback
 * when it is missing, and the numeric and bool getters also do so when the stored type does not
 * suit.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/JsonText.h"

namespace engine {

Status Settings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream ss;
    ss << in.rdbuf();
    Result<nlohmann::json> parsed = ParseJson(ss.str(), path);
    if (!parsed) return parsed.TakeError();
    if (!parsed->is_object()) return Problem("settings must be a JSON object", path);
    // Any key already present is kept, whether it came from Override, Set or an earlier Load, so
    // loading again refreshes nothing unless Clear runs first.
    for (auto& [k, v] : parsed->items())
        if (!_values.contains(k)) _values[k] = v; // command-line values win
    return {};
}

// The text 5 gives a number, true a bool, and plain words that do not parse stay a string.
nlohmann::json Settings::ReadOverride(std::string_view key, const std::string& value) {
    Result<nlohmann::json> parsed = ParseJson(value, "--set " + std::string(key));
    return parsed ? std::move(parsed).Value() : nlohmann::json(value);
}

void Settings::Override(const std::string& key, const std::string& value) {
    _values[key] = ReadOverride(key, value);
}

void Settings::Set(const std::string& key, nlohmann::json value) { _values[key] = std::move(value); }

void Settings::Clear() { _values.clear(); }

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

// The map's transparent comparator lets a string_view be looked up without building a string. The
// pointer stays good until Clear; Set and Override change the value it points to.
const nlohmann::json* Settings::Find(std::string_view key) {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

std::string Settings::GetString(std::string_view key, const std::string& fallback) {
    const auto* v = Find(key);
    if (!v) return fallback;
    // Strings come back without quotes; dump would add them. Other values give their JSON text,
    // such as 5 or true.
    if (v->is_string()) return v->get<std::string>();
    return v->dump();
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto* v = Find(key);
    if (!v || !v->is_number())
        return fallback;
    // Read wide first: a narrowing conversion of a value out of range is undefined.
    const double number = v->get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, also gives the
    // fallback.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return fallback;
    // Floats are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    return v->is_number_float() ? static_cast<int>(number) : static_cast<int>(v->get<int64_t>());
}

double Settings::GetDouble(std::string_view key, double fallback) {
    const auto* v = Find(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

// Nothing is converted: a stored 1 or "true" gives the fallback.
bool Settings::GetBool(std::string_view key, bool fallback) {
    const auto* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

} // namespace engine
