/*
 * Calls each listed timer once per run.
 */
#include "framework/core/ScheduleUpdateCommand.h"

void ScheduleUpdateCommand::Run() {
    if (!_schedulers)
        return;
    // Indexing with a fresh size check holds no iterator across a call-back.
    for (std::size_t i = 0; i < _schedulers->size(); ++i)
        if (IScheduler* scheduler = (*_schedulers)[i].get())
            scheduler->Update();
}
