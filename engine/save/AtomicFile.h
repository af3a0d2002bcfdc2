#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Problem.h"
#include "engine/save/SaveLoadResult.h"

namespace engine {

// TooLarge: bigger than any file of ours, and NotAFile: a folder, pipe or device in its place; both
// are moved aside like broken content. Failed: could not be read.
enum class EnumFileReadStatus { Undefined = 0, Ok, Missing, TooLarge, NotAFile, Failed };

// Crash-safe replacement of a small file, with the previous version kept as "<file>.bak".
// Write order: "<file>.tmp" written and fsynced, "<file>" renamed to "<file>.bak", "<file>.tmp"
// renamed to "<file>", folder fsynced. At every instant "<file>" or "<file>.bak" is complete.
class AtomicFile {
public:
    // Turns the bytes of a file into its contents; the problem says what failed.
    using Decoder = std::function<Status(std::string_view bytes)>;

    // The call that flushes a file or folder to the disk: ::fsync, or a stand-in set by a test.
    using SyncCall = int (*)(int fd);

    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

    // Anything but a regular file in the way (at the file, its backup or its temporary name) is
    // moved aside first, so that one stray folder does not fail every later write.
    static Status Write(const std::filesystem::path& path, std::string_view bytes);
    // The whole file, or the problem (naming it) that kept it from being read; `status`, when given,
    // tells a missing file from a broken or unreadable one.
    static Result<std::string> Read(const std::filesystem::path& path, EnumFileReadStatus* status = nullptr);
    // Renames a broken file to "<file>.corrupt-<n>" (first free n from 1); nullopt when that fails.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

    // Decodes the file, or its backup when the file is missing or broken; a broken file is moved
    // aside and logged with `kind` ("Save file", "Preference file") and its name.
    static SaveLoadResult LoadWithFallback(const std::filesystem::path& path, std::string_view kind,
                                           const Decoder& decoder);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    static std::filesystem::path TempPath(const std::filesystem::path& path);

    // Null restores ::fsync.
    static void SetSyncCall(SyncCall call);
};

} // namespace engine
