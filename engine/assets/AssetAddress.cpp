/*
 * Turns an address into a file path in two steps: IsSafe judges the text alone, then Resolve
 * appends each extension in turn and returns the first path that is a regular file.
 */
#include "engine/assets/AssetAddress.h"

#include <filesystem>

#include "engine/assets/ContentFile.h"

namespace engine {

Status AssetAddress::IsSafe(std::string_view address) {
    auto fail = [&](const char* reason) { return Problem(reason, std::string(address)); };
    if (address.empty())
        return Problem("empty address");
    if (address.front() == '/')
        return fail("address starts with a slash");
    if (address.find('\\') != std::string_view::npos)
        return fail("address contains a backslash");
    if (address.find(':') != std::string_view::npos)
        return fail("address names a drive");
    // The file calls take C strings, so a NUL would cut off the rest of the path and its
    // extension.
    if (address.find('\0') != std::string_view::npos)
        return fail("address contains a NUL");
    size_t start = 0;
    // Only a whole segment of two dots is refused: "a/../b" fails at its second segment, while
    // "a/..b" passes.
    while (start <= address.size()) {
        size_t end = address.find('/', start);
        std::string_view seg = address.substr(start, end == std::string_view::npos ? address.npos : end - start);
        if (seg == "..")
            return fail("address contains \"..\"");
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return {};
}

Result<std::string> AssetAddress::Resolve(const std::string& root, std::string_view address,
                                          const std::vector<std::string>& extensions) {
    if (Status safe = IsSafe(address); !safe)
        return safe.TakeError();
    const std::string base = root + "/" + std::string(address);
    // Keeps the first non-file found but goes on looking: with X.json a folder and X.txt a file,
    // X.txt is returned; without X.txt, the folder is reported.
    std::optional<Problem> notAFile;
    for (const std::string& ext : extensions) {
        std::string path = base + ext;
        Status file = CheckRegularFile(path);
        if (file)
            return path;
        std::error_code ec;
        if (!notAFile && std::filesystem::exists(path, ec))
            notAFile = file.TakeError();
    }
    if (notAFile)
        return std::move(*notAFile);
    return Problem("no file for address \"" + std::string(address) + "\"");
}

} // namespace engine
