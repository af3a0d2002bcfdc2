#pragma once
#include <cstdint>

namespace engine {

// Frame timing, advanced once per frame by the application.
class Time {
public:
    static constexpr double FIXED_STEP = 1.0 / 60.0;

    static float DeltaTime() { return static_cast<float>(_deltaTime); }
    static float UnscaledDeltaTime() { return static_cast<float>(_unscaledDeltaTime); }
    static double TimeSinceStart() { return _time; }
    static double RealTimeSinceStart() { return _realTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static int64_t FrameCount() { return _frameCount; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Called by the frame loop: one frame of `step` seconds of unscaled time.
    static void Advance(double step, double realElapsed);
    static void Reset();

private:
    static inline double _deltaTime = 0;
    static inline double _unscaledDeltaTime = 0;
    static inline double _time = 0;
    static inline double _realTime = 0;
    static inline float _timeScale = 1;
    static inline int64_t _frameCount = 0;
    static inline int _targetFrameRate = 60;
};

} // namespace engine
