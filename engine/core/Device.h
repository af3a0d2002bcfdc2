#pragma once

namespace engine {

// The handset itself. A desktop has no vibration motor, so a vibration there is only counted
// (tests read the count).
class Device {
public:
    static void Vibrate() { ++_vibrations; }
    static int VibrationCount() { return _vibrations; }

private:
    static inline int _vibrations = 0;
};

} // namespace engine
