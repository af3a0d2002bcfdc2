#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "support/TempDir.h"

namespace {

// Only a regular file is read; anything else in its place is refused at once, naming the path,
// and a pipe nobody writes to never blocks the reader.
TEST(ContentFile, OnlyARegularFileIsRead) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* problem; // empty: read
    };
    const Case cases[] = {
        {"regular file", [](const std::string& p) { std::ofstream(p) << "hello"; }, ""},
        {"missing", [](const std::string&) {}, "does not exist"},
        {"folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, "is a folder"},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir("content-file");
        const std::string path = dir.File("Config.json");
        c.make(path);
        const engine::Result<std::string> read = engine::ReadWholeFile(path);
        const engine::Status checked = engine::CheckRegularFile(path);
        if (*c.problem == '\0') {
            ASSERT_TRUE(read.Ok());
            EXPECT_EQ(read.Value(), "hello");
            EXPECT_TRUE(checked.Ok());
            continue;
        }
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(read.Error().Text().find(c.problem), std::string::npos) << read.Error().Text();
        EXPECT_NE(read.Error().Text().find(path), std::string::npos) << read.Error().Text();
        EXPECT_FALSE(checked.Ok());
    }
}

} // namespace
