/*
 * Turns a file or a block of bytes into a clip. LoadFile checks and reads the whole file, then
 * hands it to LoadBytes, which picks a decoder from the extension alone and never sniffs the
 * content. Failures from each stage come back as a Problem and no partial clip is returned.
 */
#include "engine/audio/AudioClipLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/assets/ContentFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/OggInfo.h"
#include "engine/audio/SynthDescriptorReader.h"
#include "engine/audio/SynthRenderer.h"
#include "engine/audio/WavDecoder.h"

namespace engine {

namespace {

// Larger files are refused rather than read whole into memory.
constexpr size_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

// Only a dot after the last slash counts: "Sound/Laser.WAV" gives ".wav", while "pack.v2/Laser"
// gives an empty string. Letters are lowered by ASCII range, so the locale has no influence.
std::string LowerExtension(const std::string& name) {
    size_t dot = name.find_last_of('.');
    size_t slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = name.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return ext;
}

} // namespace

Result<std::shared_ptr<AudioClip>> AudioClipLoader::LoadFile(const std::string& path) {
    if (Status file = CheckRegularFile(path); !file) // a pipe would block the open below
        return file.TakeError();
    // Opened at the end so that tellg below gives the size before anything is allocated.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return Problem("cannot open audio file", path);
    auto size = static_cast<std::streamoff>(in.tellg());
    // The negative check comes first because tellg reports failure as -1, which must not reach the
    // unsigned cast. Exactly 64 MiB is still accepted.
    if (size < 0 || static_cast<size_t>(size) > MAX_FILE_BYTES)
        return Problem("audio file is too large or unreadable", path);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    // An empty file skips the read and goes on to LoadBytes, where the handler for its extension
    // decides.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        return Problem("cannot read audio file", path);
    return LoadBytes(bytes, path);
}

Result<std::shared_ptr<AudioClip>> AudioClipLoader::LoadBytes(const std::vector<uint8_t>& bytes,
                                                              const std::string& fileName) {
    std::string ext = LowerExtension(fileName);
    if (ext == ".wav")
        return WavDecoder::Decode(bytes, fileName);
    if (ext == ".ogg") {
        Result<OggInfo> info = OggInfo::Read(bytes, fileName);
        if (!info)
            return info.TakeError();
        return AudioClip::FromEncoded(fileName, info->SampleRate, info->Channels, info->Frames, bytes);
    }
    if (ext == ".json") {
        // The view borrows the bytes without a terminating zero, so it is valid only while they
        // live.
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Result<SynthDescriptor> descriptor = SynthDescriptorReader::Parse(text, fileName);
        if (!descriptor)
            return descriptor.TakeError();
        return SynthRenderer::Render(*descriptor, fileName);
    }
    return Problem("unknown audio file kind (expected .wav, .ogg or .json)", fileName);
}

} // namespace engine
