/*
 * Plays voices through SDL_mixer, using each voice index as the mixer channel number. Start
 * obtains a chunk for the clip, converting or decoding it on first use and caching it on the clip
 * itself, and then plays it on the channel. The mixer does not report a position, so Tick
 * accumulates one per voice and also notices when a channel has ended. State is kept on the voices
 * even while no device is open, and _open guards the mixer calls made for them.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A clip's chunk, tagged with the device opening it was made for.
struct MixerChunk {
    Mix_Chunk* chunk = nullptr;
    int serial = 0;
    MixerChunk() = default;
    MixerChunk(const MixerChunk&) = delete;
    MixerChunk& operator=(const MixerChunk&) = delete;
    // Runs when the last holder lets go, usually the clip that stores it as backend data. The
    // chunk may be null after a failed conversion.
    ~MixerChunk() {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
};

// Starts at 1, so a default MixerChunk serial of 0 matches no device opening.
int NextSerial() {
    static int serial = 0;
    return ++serial;
}

// Converts the clip to the device's rate, format and channel count up front, so the mixer can play
// the buffer as it is. Returns null on failure with everything allocated here released.
Mix_Chunk* ChunkFromPcm(const AudioClip& clip, int frequency, Uint16 format, int channels) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), format,
                          static_cast<Uint8>(channels), frequency) < 0)
        return nullptr;
    size_t bytes = clip.Samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must hold the largest intermediate result: with a
    // len_mult of 4, 1,000 bytes of samples need 4,000.
    size_t capacity = bytes * static_cast<size_t>(std::max(1, cvt.len_mult));
    // Uses SDL_malloc because Mix_FreeChunk will later free it with SDL's allocator. At least one
    // byte is requested, so an empty clip is not mistaken for a failed allocation.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(std::max<size_t>(capacity, 1)));
    if (!buffer)
        return nullptr;
    if (bytes > 0)
        std::memcpy(buffer, clip.Samples().data(), bytes);
    Uint32 length = static_cast<Uint32>(bytes);
    // When the formats already match, no conversion runs and the copied samples keep their
    // original length.
    if (cvt.needed) {
        cvt.buf = buffer;
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) {
            SDL_free(buffer);
            return nullptr;
        }
        length = static_cast<Uint32>(cvt.len_cvt);
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1; // the mixer frees the buffer with the chunk
    chunk->abuf = buffer;
    chunk->alen = length;
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

} // namespace

SdlMixerBackend::~SdlMixerBackend() {
    Close();
}

Status SdlMixerBackend::Open() {
    if (_open)
        return {};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Problem(std::string("cannot start audio: ") + SDL_GetError());
    // Missing Ogg support is only a warning, as PCM clips do not depend on it.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("no Ogg support: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The error text is captured before the cleanup calls, which could replace it. The cleanup
        // undoes the steps above, leaving the backend closed.
        Problem problem(std::string("cannot open audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may not have opened with the requested format, so the actual values are stored
    // for ChunkFromPcm.
    Mix_QuerySpec(&frequency, &format, &channels);
    _frequency = frequency;
    _format = format;
    _deviceChannels = channels;
    // An argument of -1 changes nothing and returns the current number of channels.
    _mixerChannels = Mix_AllocateChannels(-1);
    _serial = NextSerial();
    _open = true;
    // Must follow _open = true, since EnsureVoices allocates channels only while open. It gives
    // channels to voices created before the device was.
    EnsureVoices(static_cast<int>(_voices.size()));
    Log::Info("audio device open: " + std::to_string(frequency) + " Hz, " + std::to_string(channels) +
              " channels");
    return {};
}

void SdlMixerBackend::Close() {
    if (!_open)
        return;
    _open = false;
    // After SDL_Quit the device is gone already; the mixer must not touch it again.
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        // All channels stop before the voices below drop their clips, whose chunks the mixer could
        // otherwise still be reading.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    for (Voice& v : _voices)
        v = Voice();
}

SdlMixerBackend::Voice* SdlMixerBackend::At(int voice) {
    return voice >= 0 && voice < static_cast<int>(_voices.size()) ? &_voices[static_cast<size_t>(voice)]
                                                                  : nullptr;
}

const SdlMixerBackend::Voice* SdlMixerBackend::At(int voice) const {
    return voice >= 0 && voice < static_cast<int>(_voices.size()) ? &_voices[static_cast<size_t>(voice)]
                                                                  : nullptr;
}

void SdlMixerBackend::EnsureVoices(int count) {
    if (count > static_cast<int>(_voices.size()))
        _voices.resize(static_cast<size_t>(count));
    // At least doubles the count to avoid a reallocation for each new voice: with 8 channels, a
    // request for 9 gives 16. It never asks for fewer, which would cut off playing channels.
    if (_open && count > _mixerChannels)
        _mixerChannels = Mix_AllocateChannels(std::max(count, _mixerChannels * 2));
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
    if (!_open)
        return nullptr;
    // The cast is unchecked, so a clip's backend data must hold nothing but a MixerChunk.
    auto data = std::static_pointer_cast<MixerChunk>(clip.BackendData());
    // A chunk from an earlier opening may be in another device format, so a different serial leads
    // to a new one. A cached failure returns null here without logging again.
    if (data && data->serial == _serial)
        return data->chunk;
    auto made = std::make_shared<MixerChunk>();
    made->serial = _serial;
    if (clip.HasPcm()) {
        made->chunk = ChunkFromPcm(clip, _frequency, _format, _deviceChannels);
    } else {
        const auto& bytes = clip.EncodedBytes();
        // The stream only borrows the clip's bytes; the final 1 tells the mixer to close it,
        // whether loading succeeds or not.
        made->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }
    // A failure is kept too, so a broken clip is reported once and not on every play.
    clip.SetBackendData(made);
    if (!made->chunk)
        Log::Error(clip.Name() + ": cannot prepare clip for the mixer: " + Mix_GetError());
    return made->chunk;
}

void SdlMixerBackend::Start(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) {
    Voice* v = At(voice);
    if (!v)
        return;
    // Stops whatever the voice was playing even if the new clip turns out to be missing or
    // unusable, so the old sound does not carry on.
    Stop(voice);
    v->gain = gain;
    if (!_open || !clip)
        return;
    Mix_Chunk* chunk = ChunkFor(*clip);
    if (!chunk)
        return;
    // Holding the clip also keeps its cached chunk alive while the channel reads from it.
    v->clip = clip;
    v->length = clip->Length();
    v->position = 0;
    v->loop = loop;
    v->paused = false;
    // Maps 0..1 to the mixer's 0..128: a gain of 0.5 becomes 64.
    Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // The mixer counts extra repeats, so 0 plays once and -1 loops without end.
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(clip->Name() + ": cannot play: " + Mix_GetError());
        return;
    }
    v->active = true;
}

void SdlMixerBackend::Stop(int voice) {
    Voice* v = At(voice);
    if (!v)
        return;
    // The channel is halted before the clip is released below, because dropping the last reference
    // frees the chunk.
    if (_open && v->active)
        Mix_HaltChannel(voice);
    v->active = false;
    v->paused = false;
    v->position = 0;
    v->clip.reset();
}

void SdlMixerBackend::SetPaused(int voice, bool paused) {
    Voice* v = At(voice);
    // Repeated requests end here, so the mixer is called only on a real change.
    if (!v || v->paused == paused)
        return;
    v->paused = paused;
    if (!_open || !v->active)
        return;
    if (paused)
        Mix_Pause(voice);
    else
        Mix_Resume(voice);
}

void SdlMixerBackend::SetGain(int voice, float gain) {
    Voice* v = At(voice);
    if (!v || v->gain == gain)
        return;
    v->gain = gain;
    if (_open)
        Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::SetPan(int voice, float pan) {
    Voice* v = At(voice);
    if (!v || v->pan == pan)
        return;
    v->pan = pan;
    if (!_open)
        return;
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the opposite side: 0.5 gives left 128 and right 255, and the centre
    // gives 255 on both.
    auto left = static_cast<Uint8>(std::lround(255.0f * (pan > 0 ? 1.0f - pan : 1.0f)));
    auto right = static_cast<Uint8>(std::lround(255.0f * (pan < 0 ? 1.0f + pan : 1.0f)));
    Mix_SetPanning(voice, left, right);
}

void SdlMixerBackend::SetPitch(int voice, float pitch) {
    if (Voice* v = At(voice))
        v->pitch = pitch;
}

bool SdlMixerBackend::IsPlaying(int voice) const {
    const Voice* v = At(voice);
    // Asks the mixer directly, so an ended clip is seen even before the next Tick. A paused
    // channel still counts as playing to the mixer.
    return v && v->active && _open && Mix_Playing(voice) != 0;
}

double SdlMixerBackend::Position(int voice) const {
    const Voice* v = At(voice);
    return v && v->active ? v->position : 0.0;
}

float SdlMixerBackend::Gain(int voice) const {
    const Voice* v = At(voice);
    return v ? v->gain : 0.0f;
}

void SdlMixerBackend::Tick(double seconds) {
    if (!_open)
        return;
    for (size_t i = 0; i < _voices.size(); ++i) {
        Voice& v = _voices[i];
        if (!v.active)
            continue;
        // The clip ended by itself; the voice becomes idle but holds its clip until the next
        // Start, Stop or Close.
        if (Mix_Playing(static_cast<int>(i)) == 0) {
            v.active = false;
            v.position = 0;
            continue;
        }
        if (v.paused)
            continue;
        v.position += seconds;
        // A loop wraps, so 1.9 s plus 0.2 s in a 2 s clip gives 0.1 s; a single play is held at
        // the clip's length until the mixer reports the end. The length test keeps fmod from
        // dividing by zero.
        if (v.loop && v.length > 0)
            v.position = std::fmod(v.position, v.length);
        else
            v.position = std::min(v.position, v.length);
    }
}

} // namespace engine
