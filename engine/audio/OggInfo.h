#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Problem.h"

namespace engine {

// Sample rate, channels and length of an Ogg Vorbis or Opus stream, read from its headers and
// last page without decoding, so the null backend knows how long an Ogg clip plays.
struct OggInfo {
    int SampleRate = 0;
    int Channels = 0;
    int64_t Frames = 0;

    // A problem naming the file when the bytes are not a readable Ogg stream.
    static Result<OggInfo> Read(const std::vector<uint8_t>& bytes, const std::string& fileName);
};

} // namespace engine
