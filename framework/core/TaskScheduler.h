#pragma once
#include <cstdint>

#include "framework/core/IScheduler.h"

// A periodic timer: at most one call-back per tick, catching up missed periods on later ticks.
class TaskScheduler final : public IScheduler {
public:
    TaskScheduler(int64_t standardDelta, const ScheduleDefine::ScheduleHandle& handle, int64_t now);
    void Update() override;
    bool Equal(const ScheduleDefine::ScheduleHandle& handle) const override;

private:
    int64_t _standardDelta;
    int64_t _delta = 0;
    ScheduleDefine::ScheduleHandle _handle;
    int64_t _lastTime;
    int64_t _lastInvokeTime;
};
