#include "engine/audio/AudioClipLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggInfo.h"
#include "engine/audio/SynthDescriptorReader.h"
#include "engine/audio/SynthRenderer.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Larger files are refused rather than read whole into memory.
constexpr size_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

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

std::shared_ptr<AudioClip> Failed(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error)
        *error = message;
    return nullptr;
}

} // namespace

std::shared_ptr<AudioClip> AudioClipLoader::LoadFile(const std::string& path, std::string* error) {
    std::string message;
    if (auto clip = ReadFile(path, message))
        return clip;
    return Failed(message, error);
}

std::shared_ptr<AudioClip> AudioClipLoader::LoadBytes(const std::vector<uint8_t>& bytes,
                                                      const std::string& fileName, std::string* error) {
    std::string message;
    if (auto clip = ReadBytes(bytes, fileName, message))
        return clip;
    return Failed(message, error);
}

std::shared_ptr<AudioClip> AudioClipLoader::ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = path + ": cannot open audio file";
        return nullptr;
    }
    auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0 || static_cast<size_t>(size) > MAX_FILE_BYTES) {
        error = path + ": audio file is too large or unreadable";
        return nullptr;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = path + ": cannot read audio file";
        return nullptr;
    }
    return ReadBytes(bytes, path, error);
}

std::shared_ptr<AudioClip> AudioClipLoader::ReadBytes(const std::vector<uint8_t>& bytes,
                                                      const std::string& fileName, std::string& error) {
    std::string ext = LowerExtension(fileName);
    if (ext == ".wav")
        return WavDecoder::Decode(bytes, fileName, error);
    if (ext == ".ogg") {
        OggInfo info;
        if (!OggInfo::Read(bytes, fileName, info, error))
            return nullptr;
        return AudioClip::FromEncoded(fileName, info.SampleRate, info.Channels, info.Frames, bytes);
    }
    if (ext == ".json") {
        SynthDescriptor descriptor;
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!SynthDescriptorReader::Parse(text, fileName, descriptor, error))
            return nullptr;
        return SynthRenderer::Render(descriptor, fileName);
    }
    error = fileName + ": unknown audio file kind (expected .wav, .ogg or .json)";
    return nullptr;
}

} // namespace engine
