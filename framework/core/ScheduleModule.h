#pragma once
#include <cstdint>

#include "framework/core/BaseModule.h"
#include "framework/core/CommandManager.h"
#include "framework/core/ScheduleDefine.h"
#include "framework/core/SchedulerList.h"
#include "framework/core/SingletonDispatcher.h"

// Millisecond timers: periodic ones and per-frame ones. Changes to the timer list go through a
// command queue, so a call-back that adds or removes a timer is applied after the tick.
// The clock is the frame loop's real time, which is monotonic: changing the device's date,
// time or zone neither floods nor stalls timers.
class ScheduleModule : public SingletonModule<ScheduleModule> {
public:
    GAME_TYPE_KEY(ScheduleModule);
    ScheduleModule();
    ~ScheduleModule() override;

    void Update() override;

    // The clock in milliseconds; it moves once per frame, at the module's tick. 0 without a module.
    static int64_t CurrentTime();
    static void AddTimer(int64_t delta, const ScheduleDefine::ScheduleHandle& handle);
    static void AddTimer(const ScheduleDefine::ScheduleHandle& handle);
    static void RemoveTimer(const ScheduleDefine::ScheduleHandle& handle);

    std::size_t TimerCount() const { return _schedulers.size(); }

private:
    static int64_t ReadClock();

    CommandManager _scheduleCommandMgr;
    int64_t _currentTime;
    SchedulerList _schedulers;
};
