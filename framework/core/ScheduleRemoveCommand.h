/*
 * Carries a handle and a borrowed timer list from Assemble to Run; when the same handle was added
 * twice, one run leaves the later timer in place.
 */
#pragma once
#include "framework/core/ClassKey.h"
#include "framework/core/ICommand.h"
#include "framework/core/ReusableObject.h"
#include "framework/core/ScheduleDefine.h"
#include "framework/core/SchedulerList.h"

// Removes the first timer, in list order, whose handle is equal.
class ScheduleRemoveCommand final : public ReusableObject, public ICommand {
public:
    GAME_TYPE_KEY(ScheduleRemoveCommand);
    ScheduleRemoveCommand() : ReusableObject(TYPE) {}

    void Assemble(SchedulerList* schedulers, const ScheduleDefine::ScheduleHandle& handle);
    void Run() override;
    void Reset() override;

private:
    SchedulerList* _schedulers = nullptr;
    // A copy, so the caller's handle may go away before the command runs.
    ScheduleDefine::ScheduleHandle _handle;
};
