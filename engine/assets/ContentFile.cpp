#include "engine/assets/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// What stands at a path that is not a regular file, for the message.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    if (S_ISFIFO(mode))
        return "is a pipe, not a regular file";
    if (S_ISSOCK(mode))
        return "is a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a regular file";
    return "is not a regular file";
}

Problem OpenProblem(const std::string& path, int error) {
    if (error == ENOENT || error == ENOTDIR)
        return Problem(FILE_MISSING, path);
    return Problem(std::string("cannot be opened: ") + std::strerror(error), path);
}

} // namespace

Result<std::string> ReadWholeFile(const std::string& path) {
    // Non-blocking, so opening a pipe returns at once instead of waiting for a writer; the type is
    // then checked on the open file itself, so nothing can be swapped in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenProblem(path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return Problem(std::string("cannot be read: ") + std::strerror(error), path);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Problem(KindOf(info.st_mode), path);
    }
    std::string text;
    text.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    for (;;) {
        if (done == text.size())
            text.resize(text.size() + 4096); // the file may have grown since fstat
        const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return Problem(std::string("cannot be read: ") + std::strerror(error), path);
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    text.resize(done);
    return text;
}

Status CheckRegularFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return OpenProblem(path, errno);
    if (!S_ISREG(info.st_mode))
        return Problem(KindOf(info.st_mode), path);
    return {};
}

} // namespace engine
