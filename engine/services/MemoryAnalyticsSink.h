#pragma once
#include <string_view>
#include <vector>

#include "engine/services/IAnalyticsSink.h"

namespace engine {

// Keeps every entry in memory, for tests.
class MemoryAnalyticsSink : public IAnalyticsSink {
public:
    void Write(const AnalyticsEntry& entry) override { _entries.push_back(entry); }
    void Flush() override { ++_flushCount; }

    const std::vector<AnalyticsEntry>& Entries() const { return _entries; }
    // Entries of one kit and kind, optionally with one name, in the order written.
    std::vector<const AnalyticsEntry*> Find(std::string_view kit, std::string_view kind,
                                            std::string_view name = {}) const;
    int FlushCount() const { return _flushCount; }
    void Clear() {
        _entries.clear();
        _flushCount = 0;
    }

private:
    std::vector<AnalyticsEntry> _entries;
    int _flushCount = 0;
};

} // namespace engine
