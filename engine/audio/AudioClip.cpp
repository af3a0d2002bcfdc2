/*
 * Builds clips from raw samples or from encoded bytes, taking over the buffer passed in either
 * way.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, int sampleRate, int channels,
                                              std::vector<int16_t> samples) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_sampleRate = sampleRate;
    clip->_channels = channels < 1 ? 1 : channels;
    // Counts whole frames, one sample per channel: 5 samples in stereo give 2. The channel count
    // is already at least 1, so this cannot divide by zero, and the size must be read before
    // samples is moved away.
    clip->_frames = static_cast<int64_t>(samples.size()) / clip->_channels;
    clip->_samples = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromEncoded(std::string name, int sampleRate, int channels,
                                                  int64_t frames, std::vector<uint8_t> bytes) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_sampleRate = sampleRate;
    clip->_channels = channels < 1 ? 1 : channels;
    // The caller supplies the count, as nothing is decoded here; a negative one becomes 0.
    clip->_frames = frames < 0 ? 0 : frames;
    clip->_encoded = true;
    clip->_bytes = std::move(bytes);
    return clip;
}

} // namespace engine
