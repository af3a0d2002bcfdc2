#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/services/AnalyticsMap.h"
#include "framework/core/ClassKey.h"
#include "framework/core/ReusableObject.h"

// One analytics event being put together: its name, its parameters as text (with the super
// properties copied in when it is named) and the same parameters as given.
class EventTrackData : public ReusableObject {
public:
    GAME_TYPE_KEY(EventTrackData);
    EventTrackData() : ReusableObject(ClassKey::GetType<EventTrackData>()) {}

    const std::string& EventName() const { return _eventName; }
    const engine::AnalyticsTextParams& EventData() const { return _eventData; }
    const engine::AnalyticsParams& EventDataEngage() const { return _eventDataRaw; }

    // Names the record and copies the super properties (may be null) into its text map.
    void SetEventName(std::string_view eventName, const engine::AnalyticsParams* superProperties);

    // Adds a parameter to both maps. A key given twice keeps its last value.
    template <class T> void AddData(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            Add(key, engine::AnalyticsValue(value));
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            Add(key, engine::AnalyticsValue(static_cast<int64_t>(value)));
        else if constexpr (std::is_floating_point_v<T>)
            Add(key, engine::AnalyticsValue(static_cast<double>(value)));
        else if constexpr (std::is_same_v<T, engine::AnalyticsValue>)
            Add(key, value);
        else {
            static_assert(std::is_convertible_v<const T&, std::string_view>,
                          "an analytics value is a number, "
                          "bool or text");
            Add(key, engine::AnalyticsValue(std::string(std::string_view(value))));
        }
    }

    void Reset() override;

private:
    void Add(std::string_view key, engine::AnalyticsValue value);

    std::string _eventName;
    engine::AnalyticsTextParams _eventData;
    engine::AnalyticsParams _eventDataRaw;
    size_t _superCount = 0; // the first entries of the text map are the super properties
};
