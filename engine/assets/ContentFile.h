#pragma once
#include <string>

#include "engine/core/Problem.h"

namespace engine {

// Reads of files under the content folder. Only a regular file is read: a folder, a pipe, a device or
// a socket in place of one is refused with a problem naming the path, so no reader ever blocks on a
// pipe that nobody writes to.

// The message of a path where nothing is.
inline constexpr const char* FILE_MISSING = "does not exist";

// The whole file, or why it could not be read.
Result<std::string> ReadWholeFile(const std::string& path);
// Success when the path names a regular file (links followed); for readers that hand the path on to
// a library, which would open whatever is there.
Status CheckRegularFile(const std::string& path);

} // namespace engine
