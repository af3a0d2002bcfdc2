#pragma once
#include <cstdint>

#include "framework/core/IScheduler.h"

// A per-frame timer: called on every tick with the milliseconds since the previous one.
class TimeScheduler final : public IScheduler {
public:
    TimeScheduler(const ScheduleDefine::ScheduleHandle& handle, int64_t now);
    void Update() override;
    bool Equal(const ScheduleDefine::ScheduleHandle& handle) const override;

private:
    ScheduleDefine::ScheduleHandle _handle;
    int64_t _lastTime;
};
