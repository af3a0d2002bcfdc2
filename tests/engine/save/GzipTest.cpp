#include <gtest/gtest.h>

#include <string>

#include "engine/save/Gzip.h"

namespace {

using engine::Gzip;

TEST(GzipTest, RoundTripsInputsAcrossManyOutputChunks) {
    std::string binary;
    for (int i = 0; i < 200000; ++i)
        binary.push_back(static_cast<char>((i * 7919) % 251));
    for (const std::string& input : {std::string(), std::string("x"), std::string(300000, 'a'), binary}) {
        std::string packed;
        std::string unpacked;
        std::string error;
        ASSERT_TRUE(Gzip::Compress(input, packed, error)) << error;
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f) << "gzip magic";
        ASSERT_TRUE(Gzip::Decompress(packed, unpacked, error)) << error;
        EXPECT_EQ(unpacked, input);
    }
}

TEST(GzipTest, EveryCutShortStreamIsRefused) {
    std::string packed;
    std::string error;
    ASSERT_TRUE(Gzip::Compress(std::string(5000, 'q') + "tail", packed, error));
    for (size_t size = 0; size < packed.size(); ++size) {
        std::string out;
        EXPECT_FALSE(Gzip::Decompress(packed.substr(0, size), out, error)) << size;
        EXPECT_TRUE(out.empty());
    }
}

} // namespace
