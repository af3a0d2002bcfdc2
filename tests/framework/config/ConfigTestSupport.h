#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/TempDir.h"

// A content folder of its own per test, removed at the end.
class ConfigContentFolder : public testsupport::TempDir {
public:
    ConfigContentFolder() : TempDir("config-test") {}
    std::string Path() const { return TempDir::Path().string(); }

    // The game's real tables, copied so a test may break one file of them.
    void CopyRealContent() const {
        std::filesystem::copy(RealContentDir() + "/Config", TempDir::Path() / "Config",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    static std::string RealContentDir() { return std::string(GAME_SOURCE_DIR) + "/content"; }
};
