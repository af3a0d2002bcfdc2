#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/SaveKeyStore.h"
#include "framework/save/ArchiveModule.h"
#include "framework/save/GamePrefs.h"
#include "tests/engine/save/TempFolder.h"

namespace archivetest {

constexpr const char* PASSWORD = "A1B2C3D4";

// A data folder of its own per test, with the password setting in place. Modules use the
// cheapest key derivation so that every test stays fast.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        _oldDataDir = engine::Paths::DataDir();
        engine::Paths::SetDataDir(_folder.Path().string());
        engine::Settings::Set(ArchiveModule::PASSWORD_SETTING, PASSWORD);
        GamePrefs::Unload();
    }
    void TearDown() override {
        _module.reset();
        GamePrefs::Unload();
        engine::Settings::Clear();
        engine::Paths::SetDataDir(_oldDataDir);
    }

    // A new module reads the file as a new process would.
    ArchiveModule& Reopen() {
        _module.reset();
        _module = std::make_unique<ArchiveModule>(engine::SaveKdfCost::Minimum());
        return *_module;
    }
    void Close() { _module.reset(); }

    std::filesystem::path SavePath() const { return _folder.Path() / ArchiveModule::FILE_NAME; }
    std::filesystem::path BackupPath() const { return engine::AtomicFile::BackupPath(SavePath()); }
    std::filesystem::path AsidePath(int n = 1) const {
        return std::filesystem::path(SavePath().string() + ".corrupt-" + std::to_string(n));
    }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    TempFolder _folder;
    std::string _oldDataDir;
    std::unique_ptr<ArchiveModule> _module;
};

} // namespace archivetest
