/*
 * Exercises the gzip helpers by packing text, unpacking the result and comparing it with the
 * input, then by feeding the unpacker every shorter prefix of a good stream.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/save/Gzip.h"

namespace {

using engine::Gzip;

TEST(GzipTest, RoundTripsInputsAcrossManyOutputChunks) {
    std::string binary;
    // 251 is prime, so the bytes run through all 251 values before repeating: 0, 138, 25 and so
    // on.
    for (int i = 0; i < 200000; ++i)
        binary.push_back(static_cast<char>((i * 7919) % 251));
    for (const std::string& input : {std::string(), std::string("x"), std::string(300000, 'a'), binary}) {
        auto packed = Gzip::Compress(input);
        ASSERT_TRUE(packed) << packed.Error().Text();
        EXPECT_EQ(static_cast<unsigned char>((*packed)[0]), 0x1f) << "gzip magic";
        auto unpacked = Gzip::Decompress(*packed);
        ASSERT_TRUE(unpacked) << unpacked.Error().Text();
        EXPECT_EQ(*unpacked, input);
    }
}

TEST(GzipTest, EveryCutShortStreamIsRefused) {
    auto packed = Gzip::Compress(std::string(5000, 'q') + "tail");
    ASSERT_TRUE(packed) << packed.Error().Text();
    // Starts at the empty stream and stops one byte short of the whole.
    for (size_t size = 0; size < packed->size(); ++size) {
        auto out = Gzip::Decompress(packed->substr(0, size));
        ASSERT_FALSE(out) << size;
        EXPECT_FALSE(out.Error().message.empty()) << size;
    }
}

} // namespace
