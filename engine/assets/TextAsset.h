#pragma once
#include <string>

namespace engine {

// A text file from the content folder (tables, level files).
struct TextAsset {
    static constexpr const char* ASSET_KIND = "text";
    std::string text;
    std::string path;
};

} // namespace engine
