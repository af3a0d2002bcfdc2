#pragma once
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text with a point as the decimal separator whatever the device's
// language: level files are shared between machines, so no locale may change how they read.
class DecimalText {
public:
    // The whole text as a finite float ("1.50", "-3", "2e1"); nothing for anything else.
    static std::optional<float> ParseFloat(std::string_view text);
    // The whole text as a 32-bit integer; a decimal text with no fraction ("4.00") counts.
    static std::optional<int> ParseInt(std::string_view text);
    // Exactly two decimals, rounded: 1.234 gives "1.23"; never "-0.00".
    static std::string TwoDecimals(float value);
    // The double nearest to the float's shortest decimal text: written as a JSON number it reads
    // "0.1" instead of "0.10000000149011612", and reads back as the same float.
    static double ShortestDouble(float value);
};
