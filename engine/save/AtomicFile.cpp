#include "engine/save/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

std::string ErrnoText() {
    return std::strerror(errno);
}

void LogFailure(const fs::path& path, std::string_view what, const std::string& why) {
    Log::Error("Write of " + Quoted(path) + " failed: " + std::string(what) + ": " + why);
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

bool WriteSynced(const fs::path& tmp, std::string_view bytes) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        LogFailure(tmp, "open", ErrnoText());
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok)
        LogFailure(tmp, "write", ErrnoText());
    if (ok && ::fsync(fd) != 0) {
        LogFailure(tmp, "fsync", ErrnoText());
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        LogFailure(tmp, "close", ErrnoText());
        ok = false;
    }
    return ok;
}

bool SyncFolder(const fs::path& path) {
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure(path, "open folder " + Quoted(folder), ErrnoText());
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok)
        LogFailure(path, "fsync folder " + Quoted(folder), ErrnoText());
    ::close(fd);
    return ok;
}

enum class EnumFileOutcome { Undefined = 0, Missing, Loaded, Broken };

EnumFileOutcome LoadOne(const fs::path& path, std::string_view kind, const AtomicFile::Decoder& decoder,
                        SaveLoadResult& result) {
    std::string bytes;
    std::string error;
    EnumFileReadStatus status = AtomicFile::Read(path, bytes, error);
    if (status == EnumFileReadStatus::Missing)
        return EnumFileOutcome::Missing;
    if (status == EnumFileReadStatus::Ok) {
        error = decoder(bytes);
        if (error.empty())
            return EnumFileOutcome::Loaded;
    }
    std::string line = std::string(kind) + " " + Quoted(path) + ": " + error;
    // An unreadable file is left where it is: moving it would likely fail the same way.
    if (status == EnumFileReadStatus::Ok || status == EnumFileReadStatus::TooLarge) {
        if (auto moved = AtomicFile::MoveAside(path)) {
            line += "; moved aside to " + Quoted(*moved);
            result.MovedAside.push_back(*moved);
        }
    }
    Log::Error(line);
    result.Errors.push_back(line);
    return EnumFileOutcome::Broken;
}

} // namespace

fs::path AtomicFile::BackupPath(const fs::path& path) {
    return fs::path(path.string() + ".bak");
}

fs::path AtomicFile::TempPath(const fs::path& path) {
    return fs::path(path.string() + ".tmp");
}

bool AtomicFile::Write(const fs::path& path, std::string_view bytes) {
    const fs::path tmp = TempPath(path);
    const fs::path backup = BackupPath(path);
    std::error_code ec;
    if (!WriteSynced(tmp, bytes)) {
        fs::remove(tmp, ec);
        return false;
    }
    // Renaming (not copying) keeps one complete file in place at every step.
    if (fs::exists(path, ec)) {
        fs::rename(path, backup, ec);
        if (ec) {
            LogFailure(path, "keep backup " + Quoted(backup), ec.message());
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        // The previous version is still complete in the backup, which loading falls back to.
        LogFailure(path, "replace with " + Quoted(tmp), ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return SyncFolder(path);
}

EnumFileReadStatus AtomicFile::Read(const fs::path& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (!fs::exists(status))
        return EnumFileReadStatus::Missing;
    if (!fs::is_regular_file(status)) {
        error = "not a regular file";
        return EnumFileReadStatus::Failed;
    }
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        error = "read failed: " + ec.message();
        return EnumFileReadStatus::Failed;
    }
    if (size > MAX_FILE_BYTES) {
        error = "file too large (" + std::to_string(size) + " bytes)";
        return EnumFileReadStatus::TooLarge;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "read failed: cannot open";
        return EnumFileReadStatus::Failed;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        error = "read failed: short read";
        return EnumFileReadStatus::Failed;
    }
    return EnumFileReadStatus::Ok;
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path target(path.string() + ".corrupt-" + std::to_string(n));
        if (fs::exists(target, ec))
            continue;
        fs::rename(path, target, ec);
        if (ec) {
            Log::Error("Could not move " + Quoted(path) + " aside to " + Quoted(target) + ": " +
                       ec.message());
            return std::nullopt;
        }
        return target;
    }
    Log::Error("Could not move " + Quoted(path) + " aside: no free name");
    return std::nullopt;
}

SaveLoadResult AtomicFile::LoadWithFallback(const fs::path& path, std::string_view kind,
                                            const Decoder& decoder) {
    SaveLoadResult result;
    EnumFileOutcome main = LoadOne(path, kind, decoder, result);
    if (main == EnumFileOutcome::Loaded) {
        result.Source = EnumSaveLoadSource::MainFile;
        return result;
    }
    const fs::path backup = BackupPath(path);
    EnumFileOutcome second = LoadOne(backup, kind, decoder, result);
    if (second == EnumFileOutcome::Loaded) {
        result.Source = EnumSaveLoadSource::Backup;
        Log::Warning(std::string(kind) + " " + Quoted(path) + ": using the backup " + Quoted(backup));
    } else if (main == EnumFileOutcome::Missing && second == EnumFileOutcome::Missing) {
        result.Source = EnumSaveLoadSource::Fresh;
    } else {
        result.Source = EnumSaveLoadSource::Reset;
        Log::Error(std::string(kind) + " " + Quoted(path) + ": no usable copy, starting empty");
    }
    return result;
}

} // namespace engine
