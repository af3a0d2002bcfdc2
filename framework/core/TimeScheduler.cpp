/*
 * Calls its handle on each tick with the clock's advance, counted from the creation time on the
 * first call.
 */
#include "framework/core/TimeScheduler.h"

#include "framework/core/ScheduleModule.h"

TimeScheduler::TimeScheduler(const ScheduleDefine::ScheduleHandle& handle, int64_t now)
    : _handle(handle), _lastTime(now) {}

void TimeScheduler::Update() {
    if (!_handle)
        return;
    const int64_t clock = ScheduleModule::CurrentTime();
    const auto elapsed = static_cast<int32_t>(clock - _lastTime);
    // Stored before the call: from 1000 to 1016 the handle gets 16, and the next tick counts from
    // 1016.
    _lastTime = clock;
    _handle(elapsed);
}

bool TimeScheduler::Equal(const ScheduleDefine::ScheduleHandle& handle) const {
    return handle && _handle == handle;
}
