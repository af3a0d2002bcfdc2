#pragma once
#include "services/AnalyticsKit.h"

// The first attribution kit: every event, by name, with text parameters.
class FirstAttributionKit : public AnalyticsKit {
public:
    static constexpr const char* KIT_NAME = "first_attribution";

    FirstAttributionKit(std::shared_ptr<engine::IAnalyticsSink> sink, bool debugLog)
        : AnalyticsKit(KIT_NAME, std::move(sink), debugLog) {}

    void SendEvent(std::string_view eventName, const engine::AnalyticsTextParams& params) const {
        Emit("event", eventName, params);
    }
};
