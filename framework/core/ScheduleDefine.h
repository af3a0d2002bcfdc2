#pragma once
#include <cstdint>

#include "framework/core/MethodHandler.h"

struct ScheduleDefine {
    // A timer call-back: one object and one of its member functions taking the elapsed milliseconds.
    using ScheduleHandle = MethodHandler<int32_t>;
};
