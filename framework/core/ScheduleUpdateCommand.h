/*
 * Carries the borrowed timer list to the tick, which makes the tick a command like adding and
 * removing.
 */
#pragma once
#include "framework/core/ClassKey.h"
#include "framework/core/ICommand.h"
#include "framework/core/ReusableObject.h"
#include "framework/core/SchedulerList.h"

// Ticks every timer in list order.
class ScheduleUpdateCommand final : public ReusableObject, public ICommand {
public:
    GAME_TYPE_KEY(ScheduleUpdateCommand);
    ScheduleUpdateCommand() : ReusableObject(TYPE) {}

    void Assemble(SchedulerList* schedulers) { _schedulers = schedulers; }
    void Run() override;
    void Reset() override { _schedulers = nullptr; }

private:
    // Null between uses, which turns Run into a no-op.
    SchedulerList* _schedulers = nullptr;
};
