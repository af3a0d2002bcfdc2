#pragma once
#include <string>
#include <string_view>

// Addresses of content files: "Enemies/Slime" is content/Enemies/Slime plus one of the known
// extensions. An address may not leave the content folder.
class ContentAddress {
public:
    // The asset store's rule: false for "..", a leading slash, a drive ("C:"), a backslash or a NUL.
    static bool IsSafe(std::string_view address);
    // The address plus the extension of the first existing file; empty when none exists or unsafe.
    static std::string Resolve(const std::string& contentDir, std::string_view address);
};
