#pragma once
#include "framework/core/ScheduleDefine.h"

class IScheduler {
public:
    virtual ~IScheduler() = default;
    virtual void Update() = 0;
    // True when the entry's handle equals handle; false for an empty handle.
    virtual bool Equal(const ScheduleDefine::ScheduleHandle& handle) const = 0;
};
