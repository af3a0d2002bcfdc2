#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Problem.h"

namespace engine {

// gzip streams through zlib, whole buffers at a time (save files are small).
class Gzip {
public:
    // Decompressed data larger than this is refused rather than exhausting memory.
    static constexpr size_t MAX_INFLATED_BYTES = 64u * 1024u * 1024u;

    static Result<std::string> Compress(std::string_view input);
    // Fails on a damaged or truncated stream and on bytes after the stream's end.
    static Result<std::string> Decompress(std::string_view input);
};

} // namespace engine
