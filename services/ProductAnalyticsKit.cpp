/*
 * Writes product events to the sink, each tracked one merged over the current super properties.
 * The super properties and the user id are loaded by the constructor and saved after each change,
 * while user properties and running timers live in memory only. Timed events end in Track, so they
 * carry the super properties too. Start only records how the kit was set up; the other calls do
 * not wait for it.
 */
#include "services/ProductAnalyticsKit.h"

#include <utility>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/save/PreferenceStore.h"
#include "engine/services/AnalyticsJson.h"

namespace {
constexpr const char* SUPER_PROPERTIES_KEY = "super_properties";
constexpr const char* USER_ID_KEY = "user_id";
} // namespace

ProductAnalyticsKit::ProductAnalyticsKit(std::shared_ptr<engine::IAnalyticsSink> sink, bool debugLog,
                                         std::filesystem::path statePath)
    : AnalyticsKit(KIT_NAME, std::move(sink), debugLog) {
    // With an empty path _state stays null, which SaveState takes as nothing to save. LoadState
    // uses _state unchecked, so it is called only in here.
    if (!statePath.empty()) {
        _state = std::make_unique<engine::PreferenceStore>(std::move(statePath));
        LoadState();
    }
}

// Defined here because the header only forward-declares PreferenceStore, and unique_ptr needs the
// complete type to delete it.
ProductAnalyticsKit::~ProductAnalyticsKit() = default;

void ProductAnalyticsKit::LoadState() {
    _state->Load();
    // The "{}" fallback makes a first run parse as an empty object, without a warning.
    const std::string text = _state->GetString(SUPER_PROPERTIES_KEY, "{}");
    const auto json = engine::ParseJson<nlohmann::ordered_json>(text, _state->Path().string());
    // Valid JSON that is not an object, such as an array, is refused as well, since it has no
    // property names.
    if (!json || !json->is_object())
        engine::Log::Warning("Product analytics state \"" + _state->Path().string() +
                             "\": super properties do not parse; starting without them");
    else
        _superProperties = engine::AnalyticsJson::ParamsFromJson(*json);
    // Read even when the super properties were refused, as the two are stored under separate keys.
    _userId = _state->GetString(USER_ID_KEY);
}

void ProductAnalyticsKit::SaveState() const {
    if (!_state)
        return;
    // The whole set is stored as JSON text in one string value, which LoadState parses back.
    _state->SetString(SUPER_PROPERTIES_KEY, engine::AnalyticsJson::ToJson(_superProperties).dump());
    _state->SetString(USER_ID_KEY, _userId);
    // A failed save is only logged. The values stay in memory, and the next change writes both
    // keys again.
    if (engine::Status saved = _state->Save(); !saved)
        engine::Log::Error(saved.Error().Text());
}

void ProductAnalyticsKit::Start(const std::string& appKey, bool autoTrackAll) {
    if (_started)
        return;
    _started = true;
    if (appKey.empty())
        engine::Log::Warning("Product analytics kit: no app key is set; its events stay local");
    engine::AnalyticsParams params;
    params.Set("app_key_set", !appKey.empty());
    params.Set("auto_track", std::string(autoTrackAll ? "all" : "none"));
    params.Set("debug_log", DebugLog());
    Emit("start", {}, std::move(params));
}

void ProductAnalyticsKit::Track(std::string_view eventName, const engine::AnalyticsParams& properties) const {
    // Merges into a copy, so an override lasts for this event alone: with a super property of "1"
    // and a parameter of the same name holding "2", the entry carries "2" and the kit keeps "1".
    engine::AnalyticsParams all = _superProperties;
    for (const auto& [key, value] : properties)
        all.Set(key, value);
    Emit("track", eventName, std::move(all));
}

void ProductAnalyticsKit::SetSuperProperties(const engine::AnalyticsParams& properties) {
    for (const auto& [key, value] : properties)
        _superProperties.Set(key, value);
    // The entry carries the full merged set, not just the properties passed in.
    Emit("super_properties", {}, _superProperties);
    SaveState();
}

void ProductAnalyticsKit::Login(const std::string& userId) {
    _userId = userId;
    engine::AnalyticsParams params;
    params.Set("user_id", userId);
    Emit("login", {}, std::move(params));
    SaveState();
}

void ProductAnalyticsKit::UserAdd(std::string_view property, int64_t count) {
    // Adds to a held integer: 3 held and a count of 1 store 4. A missing value, or one of another
    // type, is replaced by the count.
    int64_t total = count;
    if (const auto* held = _userProperties.Find(property))
        if (const auto* number = std::get_if<int64_t>(held))
            total += *number;
    _userProperties.Set(property, total);
    engine::AnalyticsParams params;
    // The entry carries the increment, not the total: 1 in the example above, not 4.
    params.Set(property, count);
    Emit("user_add", property, std::move(params));
}

void ProductAnalyticsKit::UserSet(std::string_view eventName, const engine::AnalyticsParams& properties) {
    for (const auto& [key, value] : properties)
        _userProperties.Set(key, value);
    Emit("user_set", eventName, properties);
}

void ProductAnalyticsKit::UserSetOnce(std::string_view eventName, const engine::AnalyticsParams& properties) {
    for (const auto& [key, value] : properties)
        if (!_userProperties.Contains(key))
            _userProperties.Set(key, value);
    // All the passed properties are written, including those the loop left unchanged in memory.
    Emit("user_set_once", eventName, properties);
}

const engine::AnalyticsValue* ProductAnalyticsKit::UserProperty(std::string_view property) const {
    return _userProperties.Find(property);
}

void ProductAnalyticsKit::TimeEventStart(std::string_view eventName) {
    // The map's transparent comparison finds a string_view directly, so a string is built only for
    // a new event.
    auto it = _timedEvents.find(eventName);
    const double now = engine::Time::RealTimeSinceStart();
    // Starting an event that is already being timed restarts its clock.
    if (it == _timedEvents.end())
        _timedEvents.emplace(std::string(eventName), now);
    else
        it->second = now;
    // The type is spelled out because a bare {} could fit both Emit overloads.
    Emit("time_event_start", eventName, engine::AnalyticsParams{});
}

void ProductAnalyticsKit::TimeEventEnd(std::string_view eventName,
                                       const engine::AnalyticsParams& properties) {
    // Works on a copy, so the caller's properties do not gain the duration.
    engine::AnalyticsParams all = properties;
    auto it = _timedEvents.find(eventName);
    if (it != _timedEvents.end()) {
        // An event started at 12.5 and ended at 20.0 gets 7.5, replacing a passed parameter of
        // that name. The timer is then erased, so a second end without a new start is tracked
        // without a duration, as is an event that was not started.
        all.Set(DURATION_PROPERTY, engine::Time::RealTimeSinceStart() - it->second);
        _timedEvents.erase(it);
    }
    Track(eventName, all);
}

void ProductAnalyticsKit::EnableDataSharing(std::string_view partner,
                                            const engine::AnalyticsParams& settings) const {
    Emit("data_sharing", partner, settings);
}

void ProductAnalyticsKit::EnableConversionSync(std::string_view partner) const {
    Emit("conversion_sync", partner, engine::AnalyticsParams{});
}

void ProductAnalyticsKit::SetConversionData(std::string_view partner,
                                            const engine::AnalyticsParams& conversionData) const {
    Emit("conversion_data", partner, conversionData);
}
