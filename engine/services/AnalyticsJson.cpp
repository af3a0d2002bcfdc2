/*
 * Converts analytics values, parameter maps and whole entries to JSON, each overload building on
 * the simpler one, and reads parameter maps back. The ordered JSON type keeps members in insertion
 * order, so output follows the order in which parameters were added.
 */
#include "engine/services/AnalyticsJson.h"

namespace engine {

nlohmann::ordered_json AnalyticsJson::ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

nlohmann::ordered_json AnalyticsJson::ToJson(const AnalyticsParams& params) {
    // Created as an object explicitly, so that empty parameters give {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        object[key] = ToJson(value);
    return object;
}

nlohmann::ordered_json AnalyticsJson::ToJson(const AnalyticsEntry& entry) {
    nlohmann::ordered_json line;
    line["kit"] = entry.Kit;
    line["kind"] = entry.Kind;
    line["name"] = entry.Name;
    line["params"] = ToJson(entry.Params);
    return line;
}

AnalyticsParams AnalyticsJson::ParamsFromJson(const nlohmann::ordered_json& object) {
    AnalyticsParams params;
    if (!object.is_object())
        return params;
    // The integer test must come before is_number, which also accepts integers: 3 stays an int64
    // while 3.5 becomes a double.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto& value = it.value();
        if (value.is_boolean())
            params.Set(it.key(), value.get<bool>());
        else if (value.is_number_integer())
            params.Set(it.key(), value.get<int64_t>());
        else if (value.is_number())
            params.Set(it.key(), value.get<double>());
        else if (value.is_string())
            params.Set(it.key(), value.get<std::string>());
    }
    return params;
}

} // namespace engine
