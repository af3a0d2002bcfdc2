#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveLoadResult.h"

namespace engine {

// TooLarge: bigger than any file of ours, so broken content (moved aside); Failed: could not be read.
enum class EnumFileReadStatus { Undefined = 0, Ok, Missing, TooLarge, Failed };

// Crash-safe replacement of a small file, with the previous version kept as "<file>.bak".
// Write order: "<file>.tmp" written and fsynced, "<file>" renamed to "<file>.bak", "<file>.tmp"
// renamed to "<file>", folder fsynced. At every instant "<file>" or "<file>.bak" is complete.
class AtomicFile {
public:
    // Turns the bytes of a file into its contents; returns an empty text on success, else what failed.
    using Decoder = std::function<std::string(std::string_view bytes)>;

    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    static EnumFileReadStatus Read(const std::filesystem::path& path, std::string& bytes, std::string& error);
    // Renames a broken file to "<file>.corrupt-<n>" (first free n from 1); nullopt when that fails.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

    // Decodes the file, or its backup when the file is missing or broken; a broken file is moved
    // aside and logged with `kind` ("Save file", "Preference file") and its name.
    static SaveLoadResult LoadWithFallback(const std::filesystem::path& path, std::string_view kind,
                                           const Decoder& decoder);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    static std::filesystem::path TempPath(const std::filesystem::path& path);
};

} // namespace engine
