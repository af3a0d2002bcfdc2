#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Decodes a RIFF/WAVE file (any encoding SDL reads) to a 16-bit PCM clip.
class WavDecoder {
public:
    // Null with a message naming the file on a damaged or unsupported file.
    static std::shared_ptr<AudioClip> Decode(const std::vector<uint8_t>& bytes, const std::string& fileName,
                                             std::string& error);
};

} // namespace engine
