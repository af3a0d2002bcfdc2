#include "framework/config/ContentAddress.h"

#include <filesystem>

namespace {

// The kinds of file the asset store reads: JSON (tables, templates, atlases, skeletons, shapes),
// text, pictures and sounds.
const char* const EXTENSIONS[] = {".json", ".txt", ".png", ".wav", ".ogg"};

} // namespace

std::span<const char* const> ContentAddress::KnownExtensions() {
    return EXTENSIONS;
}

bool ContentAddress::IsSafe(std::string_view address) {
    if (address.empty() || address.front() == '/')
        return false;
    if (address.find('\\') != std::string_view::npos || address.find(':') != std::string_view::npos)
        return false;
    return address.find("..") == std::string_view::npos;
}

std::string ContentAddress::Resolve(const std::string& contentDir, std::string_view address) {
    if (!IsSafe(address))
        return {};
    for (const char* extension : EXTENSIONS) {
        std::string relative = std::string(address) + extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(std::filesystem::path(contentDir) / relative, error))
            return relative;
    }
    return {};
}
