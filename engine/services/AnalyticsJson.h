#pragma once
#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsEntry.h"

namespace engine {

// Analytics values to JSON and back, keeping their types (a JSON integer reads as int64).
class AnalyticsJson {
public:
    static nlohmann::ordered_json ToJson(const AnalyticsValue& value);
    static nlohmann::ordered_json ToJson(const AnalyticsParams& params);
    // {"kit": ..., "kind": ..., "name": ..., "params": {...}}
    static nlohmann::ordered_json ToJson(const AnalyticsEntry& entry);
    // Members of an object in order; members that are not a bool, number or string are skipped.
    static AnalyticsParams ParamsFromJson(const nlohmann::ordered_json& object);
};

} // namespace engine
