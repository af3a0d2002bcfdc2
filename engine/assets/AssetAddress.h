#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The fixed rule from an address to a file: "Config/EnemyTemplate" is
// <content>/Config/EnemyTemplate.<ext> for the first extension of the asset kind that exists.
class AssetAddress {
public:
    // False, with the reason, for an address that could leave the content folder: empty, "..",
    // a leading slash, a drive letter or a backslash.
    static bool IsSafe(std::string_view address, std::string* why = nullptr);
    // The existing file for the address, or empty when there is none (or it is unsafe).
    static std::string Resolve(const std::string& root, std::string_view address,
                               const std::vector<std::string>& extensions);
};

} // namespace engine
