/*
 * Converts one parsed JSON value into a field, with the overload chosen by the field's type. Each
 * reader tests the kind of value first, then its range where the type has one, and assigns last,
 * which is why a failure cannot leave a half-changed field.
 */
#include "framework/config/ConfigValueReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

const char* ConfigValueReader::Read(const nlohmann::json& value, int& field) {
    if (value.is_number_integer()) {
        // The JSON library keeps non-negative whole numbers from a file as unsigned and negative
        // ones as signed, so 3000000000 is refused here and -3000000000 by the signed test below.
        if (value.is_number_unsigned()) {
            auto number = value.get<unsigned long long>();
            if (number > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
                return "number out of range for an int";
            field = static_cast<int>(number);
            return nullptr;
        }
        auto number = value.get<long long>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return "number out of range for an int";
        field = static_cast<int>(number);
        return nullptr;
    }
    if (value.is_number_float()) {
        // 3.0 is still a whole number; 3.5 is a typing mistake we would silently truncate.
        double number = value.get<double>();
        if (!std::isfinite(number) || number != std::floor(number))
            return "expected a whole number";
        // The range has to be tested before the cast, since converting a double that does not fit
        // an int is undefined. 1e10 passes the whole-number test and stops here.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return "number out of range for an int";
        field = static_cast<int>(number);
        return nullptr;
    }
    return "expected a number";
}

const char* ConfigValueReader::Read(const nlohmann::json& value, float& field) {
    if (!value.is_number())
        return "expected a number";
    double number = value.get<double>();
    // 1e39 is a finite double but exceeds the largest float, about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return "number out of range for a float";
    field = static_cast<float>(number);
    return nullptr;
}

const char* ConfigValueReader::Read(const nlohmann::json& value, bool& field) {
    if (!value.is_boolean())
        return "expected true or false";
    field = value.get<bool>();
    return nullptr;
}

const char* ConfigValueReader::Read(const nlohmann::json& value, std::string& field) {
    if (value.is_null()) {
        field.clear(); // a null text is the same as no text
        return nullptr;
    }
    if (!value.is_string())
        return "expected a string";
    field = value.get_ref<const std::string&>();
    return nullptr;
}

// Only A to Z are folded, so "MaxHP" equals "maxhp", while bytes outside ASCII must match exactly.
bool ConfigValueReader::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}
