#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "services/AnalyticsKit.h"

namespace engine {
class PreferenceStore;
}

// The product-analytics kit: events with typed parameters, super properties that ride on every
// event, per-user properties and timed events. Its local backend keeps the super properties and
// the user id in a small file of its own, as the kit keeps them across starts.
class ProductAnalyticsKit : public AnalyticsKit {
public:
    static constexpr const char* KIT_NAME = "product_analytics";
    static constexpr const char* STATE_FILE_NAME = "analytics_state.json";
    // Added to a timed event when it ends: seconds of real time since it started.
    static constexpr const char* DURATION_PROPERTY = "event_duration";

    // An empty statePath keeps the state in memory only.
    ProductAnalyticsKit(std::shared_ptr<engine::IAnalyticsSink> sink, bool debugLog,
                        std::filesystem::path statePath);
    ~ProductAnalyticsKit() override;

    // The app key is checked for presence only and never written out.
    void Start(const std::string& appKey, bool autoTrackAll);
    bool IsStarted() const { return _started; }

    // The super properties are added first, so a parameter of the same name wins.
    void Track(std::string_view eventName, const engine::AnalyticsParams& properties) const;
    void Flush() const { FlushSink(); }

    void SetSuperProperties(const engine::AnalyticsParams& properties);
    const engine::AnalyticsParams& SuperProperties() const { return _superProperties; }
    void Login(const std::string& userId);
    const std::string& UserId() const { return _userId; }

    void UserAdd(std::string_view property, int64_t count);
    void UserSet(std::string_view eventName, const engine::AnalyticsParams& properties);
    // Only the properties that have no value yet take one.
    void UserSetOnce(std::string_view eventName, const engine::AnalyticsParams& properties);
    // The value the kit holds for a user property of this run, or null.
    const engine::AnalyticsValue* UserProperty(std::string_view property) const;

    void TimeEventStart(std::string_view eventName);
    void TimeEventEnd(std::string_view eventName, const engine::AnalyticsParams& properties);

    void EnableDataSharing(std::string_view partner, const engine::AnalyticsParams& settings) const;
    void EnableConversionSync(std::string_view partner) const;
    void SetConversionData(std::string_view partner, const engine::AnalyticsParams& conversionData) const;

private:
    void LoadState();
    void SaveState() const;

    std::unique_ptr<engine::PreferenceStore> _state;
    bool _started = false;
    engine::AnalyticsParams _superProperties;
    std::string _userId;
    engine::AnalyticsParams _userProperties;
    std::map<std::string, double, std::less<>> _timedEvents; // event -> real time at its start
};
