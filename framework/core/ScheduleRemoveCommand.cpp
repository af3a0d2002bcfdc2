/*
 * Erases at most one matching timer from the list when run.
 */
#include "framework/core/ScheduleRemoveCommand.h"

void ScheduleRemoveCommand::Assemble(SchedulerList* schedulers,
                                     const ScheduleDefine::ScheduleHandle& handle) {
    _schedulers = schedulers;
    _handle = handle;
}

void ScheduleRemoveCommand::Run() {
    if (!_schedulers)
        return;
    for (auto it = _schedulers->begin(); it != _schedulers->end(); ++it) {
        // Equal is false for an empty handle, so such a command removes nothing. The return right
        // after erase matters, as erase invalidates the iterator.
        if (*it && (*it)->Equal(_handle)) {
            _schedulers->erase(it);
            return;
        }
    }
}

void ScheduleRemoveCommand::Reset() {
    _schedulers = nullptr;
    _handle = {};
}
