#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Strict readers of one JSON member into a template field. Each returns nullptr when the value was
// stored, or the problem ("expected a number") and leaves the field as it was.
class ConfigValueReader {
public:
    static const char* Read(const nlohmann::json& value, int& field);
    static const char* Read(const nlohmann::json& value, float& field);
    static const char* Read(const nlohmann::json& value, bool& field);
    static const char* Read(const nlohmann::json& value, std::string& field);

    // Member names match in any letter case (ASCII).
    static bool SameName(std::string_view a, std::string_view b);
};
