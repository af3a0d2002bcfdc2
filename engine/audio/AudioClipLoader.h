#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Problem.h"

namespace engine {

class AudioClip;

// Makes clips from files by extension: .wav (decoded), .ogg (kept encoded, length from its
// headers) and .json (a synth descriptor, rendered).
class AudioClipLoader {
public:
    // The problem names the file; never throws.
    static Result<std::shared_ptr<AudioClip>> LoadFile(const std::string& path);
    // fileName gives the kind (by extension) and names the clip in messages.
    static Result<std::shared_ptr<AudioClip>> LoadBytes(const std::vector<uint8_t>& bytes,
                                                        const std::string& fileName);
};

} // namespace engine
