#include "engine/assets/AssetAddress.h"

#include <filesystem>

namespace engine {

bool AssetAddress::IsSafe(std::string_view address, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (address.empty()) return fail("empty address");
    if (address.front() == '/') return fail("address starts with a slash");
    if (address.find('\\') != std::string_view::npos) return fail("address contains a backslash");
    if (address.find(':') != std::string_view::npos) return fail("address names a drive");
    if (address.find('\0') != std::string_view::npos) return fail("address contains a NUL");
    size_t start = 0;
    while (start <= address.size()) {
        size_t end = address.find('/', start);
        std::string_view seg = address.substr(start, end == std::string_view::npos ? address.npos : end - start);
        if (seg == "..") return fail("address contains \"..\"");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::string AssetAddress::Resolve(const std::string& root, std::string_view address,
                                  const std::vector<std::string>& extensions) {
    if (!IsSafe(address)) return {};
    std::error_code ec;
    std::string base = root + "/" + std::string(address);
    for (const std::string& ext : extensions) {
        std::string path = base + ext;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

} // namespace engine
