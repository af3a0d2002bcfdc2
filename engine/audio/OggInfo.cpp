/*
 * Reads the format from the first page's identification header, then searches backwards from the
 * end for the last page of the same stream, whose granule position gives the length. Every read is
 * preceded by a size check, and input that does not fit becomes a Problem.
 */
#include "engine/audio/OggInfo.h"

#include <cstring>

namespace engine {

namespace {

constexpr size_t PAGE_HEADER = 27;

// Built byte by byte, so neither the host's byte order nor alignment matters: 01 02 00 00 gives
// 513.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Combined as unsigned and converted last, so eight FF bytes become -1, the Ogg mark for a page on
// which no packet ends.
int64_t Le64(const uint8_t* p) {
    return static_cast<int64_t>(static_cast<uint64_t>(Le32(p)) | (static_cast<uint64_t>(Le32(p + 4)) << 32));
}

// True when a page header starts at pos and its segment table fits in the data.
bool IsPage(const std::vector<uint8_t>& b, size_t pos) {
    if (pos + PAGE_HEADER > b.size() || std::memcmp(b.data() + pos, "OggS", 4) != 0 || b[pos + 4] != 0)
        return false;
    return pos + PAGE_HEADER + b[pos + 26] <= b.size();
}

} // namespace

Result<OggInfo> OggInfo::Read(const std::vector<uint8_t>& b, const std::string& fileName) {
    OggInfo out;
    if (!IsPage(b, 0))
        return Problem("not an Ogg stream", fileName);
    uint32_t serial = Le32(b.data() + 14);
    // The segment table follows the fixed header, one byte per segment: with one segment the
    // payload starts at 28.
    size_t payload = PAGE_HEADER + b[26];
    const uint8_t* p = b.data() + payload;
    size_t left = b.size() - payload;
    int64_t preSkip = 0;
    // The length test comes first and covers the furthest byte used, p[15] here and p[11] in the
    // Opus case.
    if (left >= 16 && p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
        out.Channels = p[11];
        out.SampleRate = static_cast<int>(Le32(p + 12));
    } else if (left >= 19 && std::memcmp(p, "OpusHead", 8) == 0) {
        out.Channels = p[9];
        // Samples a decoder drops at the start: bytes 38 01 (hex) give 312, so a final granule of
        // 48312 leaves 48000 frames, one second.
        preSkip = p[10] | (p[11] << 8);
        out.SampleRate = 48000; // Opus always decodes at 48 kHz
    } else {
        return Problem("Ogg stream is neither Vorbis nor Opus", fileName);
    }
    // Also catches a rate too large for int, which turns negative in the cast.
    if (out.Channels < 1 || out.SampleRate < 1000 || out.SampleRate > 384000)
        return Problem("Ogg stream header has an invalid sample rate or channel count", fileName);
    // The last page of the stream carries the position of its final sample.
    for (size_t pos = b.size() >= PAGE_HEADER ? b.size() - PAGE_HEADER : 0;; --pos) {
        // The serial check skips pages of other streams multiplexed into the file.
        if (IsPage(b, pos) && Le32(b.data() + pos + 14) == serial) {
            int64_t granule = Le64(b.data() + pos + 6);
            // A page with a negative position is passed over and the search goes on to an earlier
            // one.
            if (granule >= 0) {
                out.Frames = granule > preSkip ? granule - preSkip : 0;
                return out;
            }
        }
        // Tested before the decrement, since pos is unsigned and would wrap below 0.
        if (pos == 0)
            break;
    }
    return Problem("Ogg stream has no page with a sample position (truncated?)", fileName);
}

} // namespace engine
