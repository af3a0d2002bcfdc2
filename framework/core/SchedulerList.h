#pragma once
#include <memory>
#include <vector>

#include "framework/core/IScheduler.h"

// The scheduler's timers in the order they were added.
using SchedulerList = std::vector<std::unique_ptr<IScheduler>>;
