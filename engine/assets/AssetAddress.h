#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Problem.h"

namespace engine {

// The fixed rule from an address to a file: "Config/EnemyTemplate" is
// <content>/Config/EnemyTemplate.<ext> for the first extension of the asset kind that exists.
class AssetAddress {
public:
    // Refuses, with the reason, an address that could leave the content folder: empty, "..",
    // a leading slash, a drive letter or a backslash.
    static Status IsSafe(std::string_view address);
    // The existing regular file for the address. When there is none, the problem says why: the
    // address is unsafe, nothing is there, or what is there is a folder, a pipe or the like.
    static Result<std::string> Resolve(const std::string& root, std::string_view address,
                                       const std::vector<std::string>& extensions);
};

} // namespace engine
