#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Problem.h"

namespace engine {

class AudioClip;

// Decodes a RIFF/WAVE file (any encoding SDL reads) to a 16-bit PCM clip.
class WavDecoder {
public:
    // A problem naming the file for a damaged or unsupported file.
    static Result<std::shared_ptr<AudioClip>> Decode(const std::vector<uint8_t>& bytes,
                                                     const std::string& fileName);
};

} // namespace engine
