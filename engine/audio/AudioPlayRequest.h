#pragma once
#include <memory>

namespace engine {

class AudioClip;

// Everything one play of a source sets. Playing a request replaces all of these on the source,
// so a source reused for another sound keeps nothing from the sound it played before.
struct AudioPlayRequest {
    std::shared_ptr<const AudioClip> Clip;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    bool Mute = false;
    float StereoPan = 0.0f;
};

} // namespace engine
