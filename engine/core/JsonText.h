#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Parses a content file's text; false with "<file>: not valid JSON at byte N" in error.
inline bool ParseJsonText(const std::string& text, const std::string& fileName, nlohmann::json& out,
                          std::string& error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        error = fileName + ": not valid JSON at byte " + std::to_string(e.byte);
        return false;
    }
}

} // namespace engine
