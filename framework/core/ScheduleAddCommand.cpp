/*
 * Moves a waiting timer to the end of the timer list when run, which leaves the command empty, so
 * a second Run adds nothing.
 */
#include "framework/core/ScheduleAddCommand.h"

void ScheduleAddCommand::Assemble(SchedulerList* schedulers, std::unique_ptr<IScheduler> scheduler) {
    _schedulers = schedulers;
    _scheduler = std::move(scheduler);
}

void ScheduleAddCommand::Run() {
    if (_schedulers && _scheduler)
        _schedulers->push_back(std::move(_scheduler));
}

void ScheduleAddCommand::Reset() {
    _schedulers = nullptr;
    _scheduler.reset();
}
