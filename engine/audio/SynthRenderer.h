#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SynthDescriptor.h"

namespace engine {

class AudioClip;

// Renders a synth descriptor to mono 16-bit PCM. The same descriptor always gives the same
// samples: noise comes from a generator seeded by the descriptor.
class SynthRenderer {
public:
    static std::shared_ptr<AudioClip> Render(const SynthDescriptor& descriptor, std::string name);
    // The mix before conversion, -1..1 (clipped), one float per sample frame.
    static void RenderFloat(const SynthDescriptor& descriptor, std::vector<float>& out);
};

} // namespace engine
