/*
 * Carries one new timer, with the list it is meant for, from Assemble to Run.
 */
#pragma once
#include <memory>

#include "framework/core/ClassKey.h"
#include "framework/core/ICommand.h"
#include "framework/core/ReusableObject.h"
#include "framework/core/SchedulerList.h"

class ScheduleAddCommand final : public ReusableObject, public ICommand {
public:
    GAME_TYPE_KEY(ScheduleAddCommand);
    ScheduleAddCommand() : ReusableObject(TYPE) {}

    void Assemble(SchedulerList* schedulers, std::unique_ptr<IScheduler> scheduler);
    void Run() override;
    void Reset() override;

private:
    /* Borrowed, so the list has to outlive the queued command. */
    SchedulerList* _schedulers = nullptr;
    /* Owned here until Run passes it on; Reset destroys a timer that was never added. */
    std::unique_ptr<IScheduler> _scheduler;
};
