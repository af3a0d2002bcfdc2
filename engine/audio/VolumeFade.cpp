#include "engine/audio/VolumeFade.h"

namespace engine {

void VolumeFade::Start(float from, float to, float seconds) {
    _from = from;
    _to = to;
    _value = from;
    _duration = seconds;
    _elapsed = 0;
    _finished = false;
}

float VolumeFade::Step(float seconds) {
    if (_finished)
        return _value;
    _elapsed += seconds;
    // Frame steps summed in floats can fall a hair short of the duration.
    if (_duration <= 0 || _elapsed + 1e-6f >= _duration) {
        _value = _to;
        _finished = true;
    } else {
        _value = _from + (_to - _from) * (_elapsed / _duration);
    }
    return _value;
}

} // namespace engine
