#pragma once
#include <functional>
#include <string>

#include "services/AnalyticsKit.h"

// The second attribution kit: events known by a token, with partner parameters.
class SecondAttributionKit : public AnalyticsKit {
public:
    static constexpr const char* KIT_NAME = "second_attribution";
    static constexpr const char* ENVIRONMENT_PRODUCTION = "production";
    using AttributionChanged = std::function<void()>;

    SecondAttributionKit(std::shared_ptr<engine::IAnalyticsSink> sink, bool debugLog)
        : AnalyticsKit(KIT_NAME, std::move(sink), debugLog) {}

    void Configure(std::string appToken, std::string environment, bool sendInBackground,
                   AttributionChanged onAttributionChanged);
    // The local backend knows its attribution at once, so the callback runs during the start.
    void Start();
    bool IsStarted() const { return _started; }

    void TrackEvent(std::string_view eventToken, const engine::AnalyticsTextParams& partnerParameters) const;

private:
    std::string _appToken;
    std::string _environment;
    bool _sendInBackground = false;
    bool _started = false;
    AttributionChanged _onAttributionChanged;
};
