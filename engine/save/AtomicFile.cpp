/*
 * Saves a file so that an interrupted write leaves a complete earlier copy, and loads it back with
 * a fallback. Write puts the bytes in a temporary file and syncs it, renames the current file to
 * the backup, renames the temporary file into place and syncs the folder. LoadWithFallback tries
 * the main file and then the backup through LoadOne, which moves unusable files aside under a
 * numbered name. The order in Write matters, since loading relies on finding a whole file under
 * one of the two names.
 */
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

// Reads errno, so call it right after the failing call, before another system call can change it.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Used for both files and folders. It is a process-wide variable that SetSyncCall replaces, so a
// change affects all later writes.
AtomicFile::SyncCall syncCall = ::fsync;

Problem WriteFailure(const fs::path& path, std::string_view what, const std::string& why) {
    return Problem("write failed: " + std::string(what) + ": " + why, path.string());
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may accept fewer bytes than asked: if 6 of 10 are taken, the loop continues with
        // the last 4. A call interrupted by a signal (EINTR) is simply repeated.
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

// Returns success only when the data was written, synced and the descriptor closed. The caller
// removes the temporary file on failure. Mode 0600 makes a newly created file readable and
// writable by its owner alone.
Status WriteSynced(const fs::path& tmp, std::string_view bytes) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return WriteFailure(tmp, "open", ErrnoText());
    Status status;
    if (!WriteAll(fd, bytes))
        status = WriteFailure(tmp, "write", ErrnoText());
    else if (syncCall(fd) != 0)
        status = WriteFailure(tmp, "fsync", ErrnoText());
    // The descriptor is closed on all paths after open, but a close error is reported only if
    // nothing failed earlier, so the first cause is kept.
    if (::close(fd) != 0 && status)
        status = WriteFailure(tmp, "close", ErrnoText());
    return status;
}

// On POSIX systems a rename is an entry in the folder, and syncing the file does not make that
// entry durable; the folder needs its own fsync.
Status SyncFolder(const fs::path& path) {
    fs::path folder = path.parent_path();
    // A bare file name has an empty parent path, which open would reject, so the current folder is
    // used.
    if (folder.empty())
        folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return WriteFailure(path, "open folder " + Quoted(folder), ErrnoText());
    Status status;
    if (syncCall(fd) != 0)
        status = WriteFailure(path, "fsync folder " + Quoted(folder), ErrnoText());
    ::close(fd);
    return status;
}

// A folder, pipe or device where a file of ours belongs is moved aside and logged.
Status ClearWay(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link is left in place even if its target is
    // missing.
    const auto status = fs::symlink_status(path, ec);
    if (!fs::exists(status) || fs::is_regular_file(status) || fs::is_symlink(status))
        return {};
    auto moved = AtomicFile::MoveAside(path);
    if (!moved)
        return WriteFailure(path, "move aside", "not a regular file, and it cannot be moved");
    Log::Error("File " + Quoted(path) + ": not a regular file; moved aside to " + Quoted(*moved));
    return {};
}

enum class EnumFileOutcome { Undefined = 0, Missing, Loaded, Broken };

// Reads and decodes one candidate. Missing adds nothing to the result, while Broken adds one error
// line and, if the file could be moved, its new path.
EnumFileOutcome LoadOne(const fs::path& path, std::string_view kind, const AtomicFile::Decoder& decoder,
                        SaveLoadResult& result) {
    EnumFileReadStatus status = EnumFileReadStatus::Undefined;
    Result<std::string> bytes = AtomicFile::Read(path, &status);
    if (status == EnumFileReadStatus::Missing)
        return EnumFileOutcome::Missing;
    Problem problem;
    if (bytes) {
        Status decoded = decoder(*bytes);
        if (decoded)
            return EnumFileOutcome::Loaded;
        problem = decoded.TakeError();
    } else {
        problem = bytes.TakeError();
    }
    // The line names the file itself, in the words of `kind`.
    problem.file.clear();
    std::string line = std::string(kind) + " " + Quoted(path) + ": " + problem.Text();
    // An unreadable file is left where it is: moving it would likely fail the same way.
    if (status == EnumFileReadStatus::Ok || status == EnumFileReadStatus::TooLarge ||
        status == EnumFileReadStatus::NotAFile) {
        // If the move fails the line simply lacks the new name; MoveAside has logged the reason
        // itself.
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

void AtomicFile::SetSyncCall(SyncCall call) {
    // Passing null restores the real fsync.
    syncCall = call ? call : ::fsync;
}

Status AtomicFile::Write(const fs::path& path, std::string_view bytes) {
    const fs::path tmp = TempPath(path);
    const fs::path backup = BackupPath(path);
    // Clears all three names before any byte is written, so an obstacle that cannot be moved stops
    // the save while the existing files are untouched.
    for (const fs::path& p : {path, backup, tmp})
        if (Status clear = ClearWay(p); !clear)
            return clear;
    std::error_code ec;
    if (Status written = WriteSynced(tmp, bytes); !written) {
        fs::remove(tmp, ec);
        return written;
    }
    // Renaming (not copying) keeps one complete file in place at every step.
    if (fs::exists(path, ec)) {
        // This replaces the older backup. Until the next rename succeeds there is no file under
        // the main name, and the backup is the complete copy.
        fs::rename(path, backup, ec);
        if (ec) {
            // The problem is built before the remove, which reuses `ec` and would overwrite the
            // error.
            Problem problem = WriteFailure(path, "keep backup " + Quoted(backup), ec.message());
            fs::remove(tmp, ec);
            return problem;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        // The previous version is still complete in the backup, which loading falls back to.
        Problem problem = WriteFailure(path, "replace with " + Quoted(tmp), ec.message());
        fs::remove(tmp, ec);
        return problem;
    }
    // A failure here is returned although the new file already stands under its final name: it is
    // in place, but its survival of a power loss is not confirmed.
    return SyncFolder(path);
}

// The optional `status` tells apart cases that the Problem only describes in words; LoadOne uses
// it to decide whether to move the file.
Result<std::string> AtomicFile::Read(const fs::path& path, EnumFileReadStatus* status) {
    EnumFileReadStatus ignored = EnumFileReadStatus::Undefined;
    EnumFileReadStatus& outcome = status ? *status : ignored;
    auto fail = [&](EnumFileReadStatus why, std::string message) {
        outcome = why;
        return Problem(std::move(message), path.string());
    };
    std::error_code ec;
    // Follows links, unlike the check before writing, so a link to a regular file can be read.
    auto type = fs::status(path, ec);
    if (!fs::exists(type))
        return fail(EnumFileReadStatus::Missing, "missing");
    if (!fs::is_regular_file(type))
        return fail(EnumFileReadStatus::NotAFile, "not a regular file");
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return fail(EnumFileReadStatus::Failed, "read failed: " + ec.message());
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > MAX_FILE_BYTES)
        return fail(EnumFileReadStatus::TooLarge, "file too large (" + std::to_string(size) + " bytes)");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(EnumFileReadStatus::Failed, "read failed: cannot open");
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes than the size taken above means the content is incomplete, so it is refused
    // instead of being passed on to a decoder.
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        return fail(EnumFileReadStatus::Failed, "read failed: short read");
    outcome = EnumFileReadStatus::Ok;
    return bytes;
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path target(path.string() + ".corrupt-" + std::to_string(n));
        // A rename would replace an existing file, so taken names are skipped: with ".corrupt-1"
        // present, the file becomes ".corrupt-2". Numbers run up to 9999.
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

// The decoder may run twice, first on the main file and then on the backup, so it must cope with a
// second call after it has refused the first.
SaveLoadResult AtomicFile::LoadWithFallback(const fs::path& path, std::string_view kind,
                                            const Decoder& decoder) {
    SaveLoadResult result;
    EnumFileOutcome main = LoadOne(path, kind, decoder, result);
    if (main == EnumFileOutcome::Loaded) {
        result.Source = EnumSaveLoadSource::MainFile;
        return result;
    }
    const fs::path backup = BackupPath(path);
    // A missing main file does not end the search: a save stopped between its two renames leaves
    // exactly that state, with the last good version in the backup.
    EnumFileOutcome second = LoadOne(backup, kind, decoder, result);
    if (second == EnumFileOutcome::Loaded) {
        result.Source = EnumSaveLoadSource::Backup;
        // Fresh needs both files to be missing, as on a first start. If either one was broken and
        // none loaded, the source is Reset, so the caller can tell lost data from no data.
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
