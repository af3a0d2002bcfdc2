#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

// A fresh folder under the system temp folder, removed with everything in it at the end. The
// name holds the process, a counter and the running test, so test programs run side by side
// never share one and a folder left by a crash says whose it was.
class TempDir {
public:
    explicit TempDir(std::string_view prefix = "test") {
        static int counter = 0;
        std::string name = std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("-") + test->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // The full path of a file or folder inside, as the engine's calls take it.
    std::string File(const std::string& relative) const { return (_path / relative).string(); }
    // Writes a file inside (making its folders) and returns its full path.
    std::string Write(const std::string& relative, std::string_view text) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

private:
    std::filesystem::path _path;
};

} // namespace testsupport
