#pragma once
#include "framework/core/SingletonPool.h"
#include "services/EventTrackData.h"

// The analytics event records; created by the analytics hub.
class EventTrackPool : public SingletonPool<EventTrackPool> {
public:
    GAME_TYPE_KEY(EventTrackPool);
    EventTrackPool() = default;
    ~EventTrackPool() override = default;

    // A free record, or null when there is no pool.
    static EventTrackData* Get() { return SingletonPool::Get<EventTrackData>(); }
};
