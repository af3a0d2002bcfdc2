#include "engine/core/Settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

bool Settings::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        std::string msg = path + ": settings must be a JSON object";
        if (error) *error = msg;
        Log::Error(msg);
        return false;
    }
    for (auto& [k, v] : j.items())
        if (!_values.contains(k)) _values[k] = v; // command-line values win
    return true;
}

void Settings::Override(const std::string& key, const std::string& value) {
    nlohmann::json j = nlohmann::json::parse(value, nullptr, false);
    _values[key] = j.is_discarded() ? nlohmann::json(value) : j;
}

void Settings::Set(const std::string& key, nlohmann::json value) { _values[key] = std::move(value); }

void Settings::Clear() { _values.clear(); }

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

const nlohmann::json* Settings::Find(std::string_view key) {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

std::string Settings::GetString(std::string_view key, const std::string& fallback) {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    return v->dump();
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto* v = Find(key);
    return v && v->is_number() ? v->get<int>() : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) {
    const auto* v = Find(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    const auto* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

} // namespace engine
