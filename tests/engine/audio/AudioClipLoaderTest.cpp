/*
 * Checks the clip loader against audio files assembled byte by byte, so no binary samples are
 * needed. Small helpers append little-endian numbers and text to a buffer, and the WAV and Ogg
 * builders use them to form whole files that are written to a temporary folder and loaded back.
 * WAV files and synth descriptors must yield samples, Ogg files a length and their encoded bytes,
 * and bad files an error naming the path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"

namespace {

using engine::AudioClipLoader;

// The clip a file makes; a failure names its problem.
std::shared_ptr<engine::AudioClip> Load(const std::string& path) {
    auto clip = AudioClipLoader::LoadFile(path);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. The caller gets
    // null on failure and has to check it before use.
    EXPECT_TRUE(clip) << clip.Error().Text();
    return clip ? *clip : nullptr;
}

// Low byte first, as both WAV and Ogg store numbers; bits above the sixteenth are dropped.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first: 44100 is 0x0000AC44 and goes out as 44 AC 00 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
void PutText(std::vector<uint8_t>& b, const char* s) {
    b.insert(b.end(), s, s + std::strlen(s));
}

// Builds a canonical PCM WAV: a 16-byte format chunk with format tag 1, then the data chunk. The
// RIFF size leaves out its own 8 bytes, hence 36 + data: 4 for "WAVE", 24 for the format chunk and
// 8 for the data header. For 8000 Hz mono 16-bit the derived fields are 16000 bytes per second and
// 2 bytes per frame.
std::vector<uint8_t> Wav(int rate, int channels, int bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    PutText(b, "RIFF");
    Put32(b, static_cast<uint32_t>(36 + data.size()));
    PutText(b, "WAVEfmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<uint32_t>(channels * bits / 8));
    Put16(b, static_cast<uint32_t>(bits));
    PutText(b, "data");
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Builds a page holding one packet in one segment. The segment size is a single byte and 255 would
// mean the packet continues, so the payload must stay below 255 bytes; callers here use at most
// 40. The 64-bit granule position is written as two 32-bit halves, low half first.
std::vector<uint8_t> OggPage(uint32_t serial, int64_t granule, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> b;
    PutText(b, "OggS");
    b.push_back(0); // version
    b.push_back(0); // flags
    Put32(b, static_cast<uint32_t>(granule));
    Put32(b, static_cast<uint32_t>(static_cast<uint64_t>(granule) >> 32));
    Put32(b, serial);
    Put32(b, 0); // sequence
    Put32(b, 0); // checksum (not checked)
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

// Three pages of one stream. The middle page carries half the final granule, so a reader that
// stopped at the first audio page would report too short a length.
std::vector<uint8_t> Ogg(const std::vector<uint8_t>& idHeader, int64_t lastGranule) {
    auto file = OggPage(7, 0, idHeader);
    auto audio = OggPage(7, lastGranule / 2, std::vector<uint8_t>(40, 0x55));
    auto last = OggPage(7, lastGranule, std::vector<uint8_t>(40, 0x55));
    file.insert(file.end(), audio.begin(), audio.end());
    file.insert(file.end(), last.begin(), last.end());
    return file;
}

TEST(AudioClipLoader, ReadsWavSamplesInAnyCommonFormat) {
    audiotest::TempDir dir;
    std::vector<uint8_t> pcm16;
    // A ramp from -16000 to 15992. The cast to uint16_t keeps the two's complement bits, so -16000
    // is stored as 0xC180.
    for (int i = 0; i < 4000; ++i)
        Put16(pcm16, static_cast<uint32_t>(static_cast<uint16_t>(i * 8 - 16000)));
    auto clip = Load(dir.Write("tone.wav", Wav(8000, 1, 16, pcm16)));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->HasPcm());
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
    EXPECT_EQ(clip->Samples()[0], -16000);
    EXPECT_EQ(clip->Samples()[3999], 3992 * 8 - 16000 + 7 * 8);

    // 8-bit stereo is unsigned around 128.
    std::vector<uint8_t> pcm8;
    for (int i = 0; i < 1102; ++i) {
        pcm8.push_back(128);
        pcm8.push_back(255);
    }
    // The upper-case extension checks that the file kind is recognised whatever its case. In the
    // data, 128 is silence and 255 is 127 steps above it, about 32512 once scaled to 16 bits.
    auto stereo = Load(dir.Write("STEREO.WAV", Wav(11025, 2, 8, pcm8)));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->Channels(), 2);
    EXPECT_EQ(stereo->Frames(), 1102);
    EXPECT_EQ(stereo->Samples()[0], 0);
    EXPECT_GT(stereo->Samples()[1], 32000);
}

TEST(AudioClipLoader, ReadsOggLengthFromTheStreamWithoutDecoding) {
    audiotest::TempDir dir;
    // A Vorbis identification header: packet type and name, version 0, 2 channels, 22050 Hz, then
    // zeros up to its 30 bytes. Vorbis granules count samples at the stream's rate, so 33075 /
    // 22050 = 1.5 s.
    std::vector<uint8_t> vorbis;
    PutText(vorbis, "\x01vorbis");
    Put32(vorbis, 0);
    vorbis.push_back(2);
    Put32(vorbis, 22050);
    vorbis.resize(30, 0);
    auto clip = Load(dir.Write("music.ogg", Ogg(vorbis, 33075)));
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->HasPcm());
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.5);
    EXPECT_FALSE(clip->EncodedBytes().empty());

    // Opus granules run at 48 kHz whatever input rate the header gives, and the pre-skip is not
    // heard: (48312 - 312) / 48000 = 1.0 s. Using the header's 44100 would give a wrong length.
    std::vector<uint8_t> opus;
    PutText(opus, "OpusHead");
    opus.push_back(1);
    opus.push_back(1);
    Put16(opus, 312); // pre-skip
    Put32(opus, 44100);
    opus.resize(19, 0);
    auto voice = Load(dir.Write("voice.ogg", Ogg(opus, 48312)));
    ASSERT_TRUE(voice);
    EXPECT_DOUBLE_EQ(voice->Length(), 1.0);
}

TEST(AudioClipLoader, BadFilesGiveAnErrorNamingTheFile) {
    audiotest::TempDir dir;
    // Starts like a WAV file but ends before the header is complete. The same bytes under an .mp3
    // name must be refused for the file kind instead.
    std::vector<uint8_t> junk{'R', 'I', 'F', 'F', 1, 2, 3};
    std::vector<uint8_t> headerOnly;
    PutText(headerOnly, "OggS");
    std::vector<uint8_t> noVorbis = OggPage(1, 0, std::vector<uint8_t>(30, 9));
    std::filesystem::create_directory(dir.File("folder.wav"));
    struct Case {
        std::string path;
        const char* says;
    };
    // Filling the table writes the files, except missing.wav, which is only named, and folder.wav,
    // created above as a directory.
    const Case cases[] = {
        {dir.Write("broken.wav", junk), "not a readable WAV file"},
        {dir.Write("empty.wav", std::vector<uint8_t>{}), "empty file"},
        {dir.Write("broken.ogg", headerOnly), "not an Ogg stream"},
        {dir.Write("flac.ogg", noVorbis), "neither Vorbis nor Opus"},
        {dir.Write("song.mp3", junk), "unknown audio file kind"},
        {dir.File("missing.wav"), "does not exist"},
        {dir.File("folder.wav"), "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = AudioClipLoader::LoadFile(c.path);
        ASSERT_FALSE(clip);
        std::string error = clip.Error().Text();
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(AudioClipLoader, SynthDescriptorBecomesAPcmClip) {
    audiotest::TempDir dir;
    auto clip = Load(dir.Write("coin.json", R"({"waveform": "square", "sampleRate": 22050,
                                   "notes": [["B5", 0.05], ["E6", 0.2]], "volume": {"release": 0.1}})"));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->HasPcm());
    // The notes last 0.05 + 0.2 = 0.25 s, and 0.25 * 22050 = 5512.5 is rounded up to 5513. The
    // release of 0.1 s adds nothing to the length.
    EXPECT_EQ(clip->Frames(), 5513);
    EXPECT_EQ(clip->Name(), dir.File("coin.json"));
}

} // namespace
