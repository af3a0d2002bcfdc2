#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

// A content folder of its own per test, removed at the end.
class ConfigContentFolder {
public:
    ConfigContentFolder() {
        static int counter = 0;
        std::string name = "config-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ConfigContentFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    ConfigContentFolder(const ConfigContentFolder&) = delete;
    ConfigContentFolder& operator=(const ConfigContentFolder&) = delete;

    std::string Path() const { return _path.string(); }

    void Write(const std::string& relative, std::string_view text) const {
        const auto file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The game's real tables, copied so a test may break one file of them.
    void CopyRealContent() const {
        std::filesystem::copy(RealContentDir() + "/Config", _path / "Config",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    static std::string RealContentDir() { return std::string(GAME_SOURCE_DIR) + "/content"; }

private:
    std::filesystem::path _path;
};
