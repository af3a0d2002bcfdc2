#pragma once
#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Text formatting with the invariant ("en-US") number rules: a '.' decimal point and no digit
// grouping, whatever the machine's locale.
class LocalizationFormat {
public:
    // Makes the process's formatting and parsing locale-independent.
    static void UseInvariantNumbers();

    // Fills the numbered placeholders "{0}", "{1}" ... of a localized pattern; "{{" and "}}" are
    // literal braces. A placeholder without an argument stays as it is.
    template <class... Args> static std::string Format(std::string_view pattern, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return FormatTexts(pattern, {});
        } else {
            const std::string texts[] = {ToText(args)...};
            return FormatTexts(pattern, texts);
        }
    }
    static std::string FormatTexts(std::string_view pattern, std::span<const std::string> args);

    template <class T> static std::string ToText(const T& value) {
        static_assert(!std::is_same_v<T, bool>, "a number or a text");
        if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
            return error == std::errc() ? std::string(buffer, end) : std::string();
        } else {
            static_assert(std::is_convertible_v<const T&, std::string_view>, "a number or a text");
            return std::string(std::string_view(value));
        }
    }
};
