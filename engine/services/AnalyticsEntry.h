#pragma once
#include <string>

#include "engine/services/AnalyticsMap.h"

namespace engine {

// One call that reached an analytics kit, as its local backend records it.
struct AnalyticsEntry {
    std::string Kit;  // which kit: "first_attribution", "second_attribution", "product_analytics"
    std::string Kind; // what was asked: "event", "track", "user_add", "super_properties", ...
    std::string Name; // event name, token or property name; empty when the call has none
    AnalyticsParams Params;
};

} // namespace engine
