/*
 * Turns the bytes of a WAV file into an AudioClip of 16-bit samples with the help of SDL. SDL
 * parses the file into a buffer of its own; the data is copied to a work buffer, converted there
 * in place and cut to whole frames. Sample rate and channel count stay as the file gives them.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>

#include <SDL.h>

#include "engine/audio/AudioClip.h"

namespace engine {

Result<std::shared_ptr<AudioClip>> WavDecoder::Decode(const std::vector<uint8_t>& bytes,
                                                      const std::string& fileName) {
    if (bytes.empty())
        return Problem("empty file", fileName);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands rw over to SDL, which closes it on failure too.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length))
        return Problem(std::string("not a readable WAV file (") + SDL_GetError() + ")", fileName);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, static_cast<int>(format.freq), AUDIO_S16SYS,
                          format.channels, static_cast<int>(format.freq)) < 0) {
        Problem problem(std::string("unsupported WAV sample format (") + SDL_GetError() + ")", fileName);
        SDL_FreeWAV(buffer);
        return problem;
    }
    // Conversion can need more room than the source: 1000 bytes with a len_mult of 4 get a
    // 4000-byte buffer.
    std::vector<uint8_t> work(static_cast<size_t>(length) *
                              static_cast<size_t>(cvt.len_mult < 1 ? 1 : cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    size_t converted = length;
    if (cvt.needed) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0)
            return Problem(std::string("cannot convert WAV samples (") + SDL_GetError() + ")", fileName);
        converted = static_cast<size_t>(cvt.len_cvt);
    }
    int channels = format.channels < 1 ? 1 : format.channels;
    size_t count = converted / sizeof(int16_t);
    // Drops a trailing partial frame: 7 stereo samples become 6.
    count -= count % static_cast<size_t>(channels);
    std::vector<int16_t> samples(count);
    std::memcpy(samples.data(), work.data(), count * sizeof(int16_t));
    return AudioClip::FromPcm(fileName, format.freq, channels, std::move(samples));
}

} // namespace engine
