#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Makes clips from files by extension: .wav (decoded), .ogg (kept encoded, length from its
// headers) and .json (a synth descriptor, rendered).
class AudioClipLoader {
public:
    // Null on failure, with the error logged and returned; never throws.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, std::string* error = nullptr);
    // fileName gives the kind (by extension) and names the clip in messages.
    static std::shared_ptr<AudioClip> LoadBytes(const std::vector<uint8_t>& bytes,
                                                const std::string& fileName, std::string* error = nullptr);
    // The same without logging, for callers that report errors themselves (the asset store).
    static std::shared_ptr<AudioClip> ReadFile(const std::string& path, std::string& error);
    static std::shared_ptr<AudioClip> ReadBytes(const std::vector<uint8_t>& bytes,
                                                const std::string& fileName, std::string& error);
};

} // namespace engine
