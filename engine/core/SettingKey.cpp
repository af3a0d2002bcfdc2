/*
 * Checks a setting's JSON value against the type its key declares, returning an empty Status when
 * it fits and a Problem when it does not. The command-line path finds the key in the known list,
 * turns the text into JSON with Settings::ReadOverride and then goes through the same type check
 * as any other value.
 */
#include "engine/core/SettingKey.h"

#include <algorithm>
#include <limits>

#include "engine/core/Settings.h"

namespace engine {

namespace {
// The phrase completes "must be ..." in the refusal, so each one has to read well there.
const char* Wanted(EnumSettingType type) {
    switch (type) {
    case EnumSettingType::Bool:
        return "true or false";
    case EnumSettingType::Int:
        return "a whole number from -2147483648 to 2147483647";
    case EnumSettingType::Text:
        return "a single value";
    case EnumSettingType::Object:
        return "a JSON object";
    case EnumSettingType::Array:
        return "a JSON array";
    default:
        return "nothing (the key has no type)";
    }
}

bool IsInt(const nlohmann::json& value) {
    // Unsigned goes first because is_number_integer is true for it too, and reading
    // 18446744073709551615 as int64_t would give -1, which is in range.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    // A float is refused even when whole: 3.0 fails, 3 passes.
    if (!value.is_number_integer())
        return false;
    const auto number = value.get<int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}
} // namespace

Status CheckSettingValue(const SettingKey& key, const nlohmann::json& value) {
    bool ok = false;
    switch (key.type) {
    case EnumSettingType::Bool:
        ok = value.is_boolean();
        break;
    case EnumSettingType::Int:
        ok = IsInt(value);
        break;
    case EnumSettingType::Text:
        // is_primitive counts null as a primitive, so null is ruled out separately.
        ok = value.is_primitive() && !value.is_null();
        break;
    case EnumSettingType::Object:
        ok = value.is_object();
        break;
    case EnumSettingType::Array:
        ok = value.is_array();
        break;
    // An Undefined key accepts no value at all.
    default:
        break;
    }
    if (ok)
        return {};
    // The replace handler keeps dump from throwing on text that is not valid UTF-8.
    return Problem("setting \"" + std::string(key.name) + "\" must be " + Wanted(key.type) + ", not " +
                   value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Status CheckSettingOverride(std::string_view key, const std::string& text, std::span<const SettingKey> known) {
    auto it = std::find_if(known.begin(), known.end(), [&](const SettingKey& k) { return k.name == key; });
    if (it == known.end())
        return Problem("unknown setting \"" + std::string(key) + "\"");
    // For an Int key "12" becomes a number and passes, while "abc" becomes a string and is
    // refused.
    return CheckSettingValue(*it, Settings::ReadOverride(key, text));
}

} // namespace engine
