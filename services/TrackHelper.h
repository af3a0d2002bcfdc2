#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/AnalyticsMap.h"
#include "services/EventTrackData.h"

namespace engine {
class IAnalyticsSink;
}
class FirstAttributionKit;
class SecondAttributionKit;
class ProductAnalyticsKit;

// The one way the game reports analytics. A caller takes a record with Alloc, adds parameters
// and sends it with TrackEvent; the hub forwards it to the three analytics kits. Every operation
// is static, does nothing before Initialize, and reports no failure to its caller.
class TrackHelper {
public:
    // Settings: one switch per kit (on unless set false), kit debug logging (off unless set true),
    // the product-analytics app key and the second attribution kit's app token.
    static constexpr const char* FIRST_ATTRIBUTION_SETTING = "analytics.first_attribution.enabled";
    static constexpr const char* SECOND_ATTRIBUTION_SETTING = "analytics.second_attribution.enabled";
    static constexpr const char* PRODUCT_ANALYTICS_SETTING = "analytics.product_analytics.enabled";
    static constexpr const char* DEBUG_LOG_SETTING = "analytics.debug_log";
    static constexpr const char* APP_KEY_SETTING = "analytics.product_analytics.app_key";
    static constexpr const char* APP_TOKEN_SETTING = "analytics.second_attribution.app_token";

    // Creates the record pool and starts the kits; a second call does nothing unless the data
    // folder changed, which starts them again there. Inside a running application they stop
    // when it goes.
    static void Initialize();
    // Once per install: the super properties and a fresh user id. progressLevelId is the
    // current level id of battle control.
    static void InitializeSuperProperties(int progressLevelId);

    // A named record from the pool, or null before Initialize.
    static EventTrackData* Alloc(std::string_view eventName);
    // Sends the record to every kit that takes the event and gives it back; nothing for null.
    static void TrackEvent(std::string_view eventName, EventTrackData* trackData);
    // Sets user properties from the record's typed parameters and gives the record back.
    static void SetUserData(std::string_view eventName, EventTrackData* trackData, bool isSetOnce);
    static void AddUserData(std::string_view eventName, int64_t count);
    // A property of the product-analytics kit that rides on every later event.
    static void SetSuperProperty(std::string_view propertyName, std::string_view value);
    static void AddLoginTime();
    static void AddLoginDay();
    static void TrackTimeEventStart(std::string_view eventName);
    // Sends the record to the product-analytics kit only (its timer ends) and gives it back.
    static void TrackTimeEventEnd(std::string_view eventName, EventTrackData* trackData);
    // The first attribution kit's conversion data, for the product-analytics kit.
    static void SetConversion(const engine::AnalyticsParams& conversionData);

    static bool IsInitialized();
    // The sink the next Initialize writes to (tests); without one, the JSON-lines file in the
    // data folder.
    static void UseSink(std::shared_ptr<engine::IAnalyticsSink> sink);
    // Drops the kits, the pool and the sink (tests; the application's teardown calls it).
    static void Shutdown();
    // The product-analytics kit, null before Initialize or when switched off.
    static const ProductAnalyticsKit* ProductKit();
};
