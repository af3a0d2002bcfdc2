/*
 * Filters the recorded entries, an empty name matching every name; the returned pointers lead into
 * the sink's own vector, so a later Write or Clear can invalidate them.
 */
#include "engine/services/MemoryAnalyticsSink.h"

namespace engine {

std::vector<const AnalyticsEntry*> MemoryAnalyticsSink::Find(std::string_view kit, std::string_view kind,
                                                             std::string_view name) const {
    std::vector<const AnalyticsEntry*> found;
    for (const AnalyticsEntry& entry : _entries)
        if (entry.Kit == kit && entry.Kind == kind && (name.empty() || entry.Name == name))
            found.push_back(&entry);
    return found;
}

} // namespace engine
