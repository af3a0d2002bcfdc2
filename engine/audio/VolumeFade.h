#pragma once

namespace engine {

// A volume ramp over a time that lands exactly on its target: once the time is up the value
// is the target itself, so a fade to silence ends at 0 and not a float step above it.
class VolumeFade {
public:
    // At or below this a volume counts as silent.
    static constexpr float SILENT = 0.0001f;

    // A duration of 0 or less reaches the target on the next Step.
    void Start(float from, float to, float seconds);
    // Advances the fade and returns the volume now.
    float Step(float seconds);

    float Value() const { return _value; }
    float Target() const { return _to; }
    bool Finished() const { return _finished; }
    // A finished fade to silence: the voice can stop.
    bool ReachedSilence() const { return _finished && _to <= SILENT; }

private:
    float _from = 0;
    float _to = 0;
    float _value = 0;
    float _duration = 0;
    float _elapsed = 0;
    bool _finished = true;
};

} // namespace engine
