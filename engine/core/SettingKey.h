#pragma once
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Problem.h"

namespace engine {

// What a setting's value must be. Text takes any single value (a number or true reads as its text).
enum class EnumSettingType { Undefined = 0, Bool, Int, Text, Object, Array };

// A setting the game reads, with the type it reads it as.
struct SettingKey {
    std::string_view name;
    EnumSettingType type = EnumSettingType::Undefined;
};

// Refuses a value of the wrong type for the key: a problem naming the key and the type wanted.
// Int values must be whole numbers within the int range.
Status CheckSettingValue(const SettingKey& key, const nlohmann::json& value);
// A command-line value checked against the known keys: the key must be one of them and the value
// (read as Settings::Override reads it) of its type.
Status CheckSettingOverride(std::string_view key, const std::string& text, std::span<const SettingKey> known);

} // namespace engine
