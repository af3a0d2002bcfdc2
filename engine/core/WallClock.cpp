/*
 * Gives the current time from the system clock, or from a pinned time once SetForTest has been
 * called, until ClearTestTime.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {

WallClock::TimePoint WallClock::NowUtc() { return _pinned ? *_pinned : std::chrono::system_clock::now(); }

int64_t WallClock::LocalOffsetSeconds() {
    if (_pinned) return _pinnedOffset;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Includes daylight saving when it is in force now.
    return local.tm_gmtoff;
}

int64_t WallClock::UnixSecondsUtc() {
    // The cast drops the fraction: 1.9 seconds counts as 1.
    return std::chrono::duration_cast<std::chrono::seconds>(NowUtc().time_since_epoch()).count();
}

void WallClock::SetForTest(TimePoint utc, int64_t localOffsetSeconds) {
    _pinned = utc;
    _pinnedOffset = localOffsetSeconds;
}

void WallClock::Advance(std::chrono::seconds by) {
    // Without a pinned time this does nothing.
    if (_pinned) *_pinned += by;
}

// The offset may stay behind: it is read only while a time is pinned, and pinning sets it again.
void WallClock::ClearTestTime() { _pinned.reset(); }

} // namespace engine
