#include "framework/config/ContentAddress.h"

#include <filesystem>

#include "engine/assets/AssetAddress.h"

namespace {

// The kinds of file the asset store reads, in the order it tries them: object templates, JSON
// (tables, atlases, skeletons, shapes), text, pictures and sounds.
const char* const EXTENSIONS[] = {".prefab.json", ".json", ".txt", ".png", ".wav", ".ogg"};

} // namespace

bool ContentAddress::IsSafe(std::string_view address) {
    // The asset store's own rule, so the validator refuses exactly what the game would.
    return engine::AssetAddress::IsSafe(address).Ok();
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
