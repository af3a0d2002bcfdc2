#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound ready to play: 16-bit interleaved PCM in memory, or (for Ogg files) the encoded
// bytes with the length read from the stream, which the mixer decodes when it first plays it.
class AudioClip {
public:
    // Loaded by address from the asset store as this kind.
    static constexpr const char* ASSET_KIND = "audio clip";

    static std::shared_ptr<AudioClip> FromPcm(std::string name, int sampleRate, int channels,
                                              std::vector<int16_t> samples);
    static std::shared_ptr<AudioClip> FromEncoded(std::string name, int sampleRate, int channels,
                                                  int64_t frames, std::vector<uint8_t> bytes);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    // Sample frames (one sample per channel each).
    int64_t Frames() const { return _frames; }
    double Length() const { return _sampleRate > 0 ? static_cast<double>(_frames) / _sampleRate : 0.0; }

    bool HasPcm() const { return !_encoded; }
    const std::vector<int16_t>& Samples() const { return _samples; }
    const std::vector<uint8_t>& EncodedBytes() const { return _bytes; }

    // What a backend made of this clip (a mixer chunk), kept as long as the clip lives.
    const std::shared_ptr<void>& BackendData() const { return _backendData; }
    void SetBackendData(std::shared_ptr<void> data) const { _backendData = std::move(data); }

private:
    AudioClip() = default;

    std::string _name;
    int _sampleRate = 0;
    int _channels = 0;
    int64_t _frames = 0;
    bool _encoded = false;
    std::vector<int16_t> _samples;
    std::vector<uint8_t> _bytes;
    mutable std::shared_ptr<void> _backendData;
};

} // namespace engine
