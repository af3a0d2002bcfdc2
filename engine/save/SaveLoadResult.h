#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class EnumSaveLoadSource {
    Undefined = 0,
    Fresh,    // neither the file nor its backup exists: a first start
    MainFile, // the file itself was read
    Backup,   // the file was missing or broken and its backup was read
    Reset,    // both were broken (and moved aside): starting empty
};

// What a load did, so the caller can tell the player or report it.
struct SaveLoadResult {
    EnumSaveLoadSource Source = EnumSaveLoadSource::Undefined;
    // One line per broken file: its name and what failed.
    std::vector<std::string> Errors;
    // Where broken files were moved; they are kept for inspection, never deleted.
    std::vector<std::filesystem::path> MovedAside;

    bool HasData() const {
        return Source == EnumSaveLoadSource::MainFile || Source == EnumSaveLoadSource::Backup;
    }
};

} // namespace engine
