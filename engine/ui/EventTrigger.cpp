/*
 * Maps an event to its listener slot and invokes it; values out of range share slot 0.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

UIEvent<PointerEventData&>& EventTrigger::Trigger(EnumUIEvent event) {
    int i = static_cast<int>(event);
    return _triggers[i >= 0 && i < EVENT_COUNT ? i : 0];
}

void EventTrigger::Fire(EnumUIEvent event, PointerEventData& data) {
    Trigger(event).Invoke(data);
}

} // namespace engine
