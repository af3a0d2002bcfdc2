/*
 * Accumulates clock time and calls the handle once a full period is saved up.
 */
#include "framework/core/TaskScheduler.h"

#include "framework/core/ScheduleModule.h"

TaskScheduler::TaskScheduler(int64_t standardDelta, const ScheduleDefine::ScheduleHandle& handle, int64_t now)
    : _standardDelta(standardDelta), _handle(handle), _lastTime(now), _lastInvokeTime(now) {}

void TaskScheduler::Update() {
    const int64_t clock = ScheduleModule::CurrentTime();
    _delta += clock - _lastTime;
    _lastTime = clock;
    if (_delta < _standardDelta || !_handle)
        return;
    // Keeps the remainder: with a period of 100, a 250 ms tick calls with 250 and leaves 150; a 16
    // ms tick then calls with 16 and leaves 66.
    _delta -= _standardDelta;
    const auto elapsed = static_cast<int32_t>(clock - _lastInvokeTime);
    _lastInvokeTime = clock;
    _handle(elapsed);
}

bool TaskScheduler::Equal(const ScheduleDefine::ScheduleHandle& handle) const {
    return handle && _handle == handle;
}
