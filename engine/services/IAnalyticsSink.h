#pragma once
#include "engine/services/AnalyticsEntry.h"

namespace engine {

// Where the local analytics backends write what the kits were asked to send.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Write(const AnalyticsEntry& entry) = 0;
    // Pushes buffered entries out; nothing to do for sinks that do not buffer.
    virtual void Flush() {}
};

} // namespace engine
