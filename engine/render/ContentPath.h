#pragma once
#include <string>

namespace engine {

// Turns a content-relative path from a template field into a file path under content/,
// refusing "..", drive letters, leading slashes and backslashes (logged, empty result).
class ContentPath {
public:
    static std::string Resolve(const std::string& relative);
};

} // namespace engine
