/*
 * Keeps the shared frame clock: Advance derives scaled time from the raw step, and Reset restores
 * the starting values.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Advance(double step, double realElapsed) {
    _unscaledDeltaTime = step;
    // A step of 0.02 at scale 0.5 adds 0.01 to _time.
    _deltaTime = step * _timeScale;
    _time += _deltaTime;
    _realTime += realElapsed;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = _time = _realTime = 0;
    _timeScale = 1;
    _frameCount = 0;
    _targetFrameRate = 60;
}

} // namespace engine
