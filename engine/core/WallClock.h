#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

// Calendar time for daily resets and sign-in; tests pin it.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint NowUtc();
    // Seconds east of UTC of the local zone at that moment (0 when pinned by a test without one).
    static int64_t LocalOffsetSeconds();
    // Unix seconds of now, in UTC and shifted to local wall time.
    static int64_t UnixSecondsUtc();
    static int64_t UnixSecondsLocal() { return UnixSecondsUtc() + LocalOffsetSeconds(); }

    static void SetForTest(TimePoint utc, int64_t localOffsetSeconds = 0);
    static void Advance(std::chrono::seconds by);
    static void ClearTestTime();

private:
    static inline std::optional<TimePoint> _pinned;
    static inline int64_t _pinnedOffset = 0;
};

} // namespace engine
