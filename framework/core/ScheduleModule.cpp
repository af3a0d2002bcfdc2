/*
 * Turns timer requests into pooled commands and runs them through one command manager, the tick
 * included. Update refreshes the shared clock first and then issues the command that ticks the
 * timers in _schedulers; the timers read that clock back through CurrentTime. The static calls
 * find the module through Instance and do nothing without one.
 */
#include "framework/core/ScheduleModule.h"

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "framework/core/CommandPool.h"
#include "framework/core/ScheduleAddCommand.h"
#include "framework/core/ScheduleRemoveCommand.h"
#include "framework/core/ScheduleUpdateCommand.h"
#include "framework/core/TaskScheduler.h"
#include "framework/core/TimeScheduler.h"

ScheduleModule::ScheduleModule() : _currentTime(ReadClock()) {
    _schedulers.reserve(16);
}

ScheduleModule::~ScheduleModule() = default;

int64_t ScheduleModule::ReadClock() {
    // Seconds become whole milliseconds, rounded down: 1.2345 s gives 1234.
    return static_cast<int64_t>(std::floor(engine::Time::RealTimeSinceStart() * 1000.0));
}

int64_t ScheduleModule::CurrentTime() {
    const ScheduleModule* self = Instance();
    return self ? self->_currentTime : 0;
}

void ScheduleModule::AddTimer(int64_t delta, const ScheduleDefine::ScheduleHandle& handle) {
    ScheduleModule* self = Instance();
    if (!self || !handle)
        return;
    auto* command = CommandPool::Get<ScheduleAddCommand>();
    if (!command)
        return;
    // The timer starts from the stored frame clock, not a fresh reading, so its first elapsed time
    // is measured on the same scale that its Update uses.
    command->Assemble(&self->_schedulers, std::make_unique<TaskScheduler>(delta, handle, self->_currentTime));
    self->_scheduleCommandMgr.Run(command);
}

void ScheduleModule::AddTimer(const ScheduleDefine::ScheduleHandle& handle) {
    ScheduleModule* self = Instance();
    if (!self || !handle)
        return;
    auto* command = CommandPool::Get<ScheduleAddCommand>();
    if (!command)
        return;
    command->Assemble(&self->_schedulers, std::make_unique<TimeScheduler>(handle, self->_currentTime));
    self->_scheduleCommandMgr.Run(command);
}

void ScheduleModule::RemoveTimer(const ScheduleDefine::ScheduleHandle& handle) {
    ScheduleModule* self = Instance();
    if (!self || !handle)
        return;
    auto* command = CommandPool::Get<ScheduleRemoveCommand>();
    if (!command)
        return;
    command->Assemble(&self->_schedulers, handle);
    self->_scheduleCommandMgr.Run(command);
}

void ScheduleModule::Update() {
    // Must come before the update command: timers compare against this value, and with a stale one
    // they would see no time pass.
    _currentTime = ReadClock();
    auto* command = CommandPool::Get<ScheduleUpdateCommand>();
    if (!command)
        return;
    command->Assemble(&_schedulers);
    _scheduleCommandMgr.Run(command);
}
