/*
 * Converts with std::from_chars and std::to_chars, which ignore the locale; the two parsers accept
 * a text only when the conversion used it up to its end.
 */
#include "battle/control/levelfile/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>

std::optional<float> DecimalText::ParseFloat(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "1.5x" ends before end; it also
    // accepts "inf" and "nan", which isfinite turns down.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> DecimalText::ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "4.00" stops at the point here and goes on to the double below.
    if (ec == std::errc() && ptr == end)
        return value;
    double number = 0;
    auto [dptr, dec] = std::from_chars(text.data(), end, number);
    // The range is tested before the cast, because casting a double outside int's range is
    // undefined.
    if (dec != std::errc() || dptr != end || !std::isfinite(number) || number != std::trunc(number) ||
        number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

std::string DecimalText::TwoDecimals(float value) {
    char text[64];
    auto [ptr, ec] =
        std::to_chars(text, text + sizeof(text), static_cast<double>(value), std::chars_format::fixed, 2);
    if (ec != std::errc())
        return "0.00";
    std::string_view written(text, static_cast<size_t>(ptr - text));
    // -0.001 rounds to "-0.00".
    if (written == "-0.00")
        return "0.00";
    return std::string(written);
}

double DecimalText::ShortestDouble(float value) {
    char text[64];
    auto [ptr, ec] = std::to_chars(text, text + sizeof(text), value);
    double number = 0;
    if (ec != std::errc() || std::from_chars(text, ptr, number).ec != std::errc())
        return static_cast<double>(value);
    return number;
}
