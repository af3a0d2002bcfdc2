#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks where the game listens. Its volume scales every voice and its pause holds every
// voice without changing each source's own pause; both live in the audio system.
class AudioListener : public Component {
public:
    static constexpr const char* TYPE = "AudioListener";

    // 1 when there is no audio system.
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);
};

} // namespace engine
