/*
 * Fills an event record in two steps: naming it copies the super properties into the text map,
 * then each added parameter goes into both maps. The typed map gets no super properties, because
 * the product kit merges its own when it tracks.
 */
#include "services/EventTrackData.h"

#include "engine/core/Log.h"

void EventTrackData::SetEventName(std::string_view eventName,
                                  const engine::AnalyticsParams* superProperties) {
    _eventName = eventName;
    _superCount = 0;
    if (!superProperties)
        return;
    for (const auto& [key, value] : *superProperties) {
        if (!_eventData.Contains(key))
            ++_superCount;
        _eventData.Set(key, engine::AnalyticsValueText::Of(value));
    }
}

void EventTrackData::Add(std::string_view key, engine::AnalyticsValue value) {
    size_t index = 0;
    for (const auto& item : _eventData) {
        // Only the first _superCount entries are compared: with two super properties, indexes 0
        // and 1 are checked and the third entry ends the loop.
        if (index++ >= _superCount)
            break;
        if (item.first == key) {
            engine::Log::Warning("Analytics event \"" + _eventName + "\": parameter \"" + std::string(key) +
                                 "\" is a super property name; the parameter replaces it");
            break;
        }
    }
    _eventData.Set(key, engine::AnalyticsValueText::Of(value));
    // Moved last, since the line above still reads the value.
    _eventDataRaw.Set(key, std::move(value));
}

void EventTrackData::Reset() {
    _eventName.clear();
    _eventData.Clear();
    _eventDataRaw.Clear();
    _superCount = 0;
}
