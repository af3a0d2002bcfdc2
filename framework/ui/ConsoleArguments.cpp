/*
 * Integer reads go through String and ParseInt, so a missing argument arrives as empty text, fails
 * to parse and sets the error flag.
 */
#ifdef GAME_DEBUG
#include "framework/ui/ConsoleArguments.h"

#include <charconv>

const std::string& ConsoleArguments::String(std::size_t index) const {
    static const std::string none;
    return index < _values.size() ? _values[index] : none;
}

int32_t ConsoleArguments::Int(std::size_t index) {
    const std::optional<int32_t> value = ParseInt(String(index));
    if (!value) {
        _error = true;
        return 0;
    }
    return *value;
}

std::optional<int32_t> ConsoleArguments::ParseInt(std::string_view text) {
    // from_chars takes no leading plus: "+12" is read as "12".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12x" stops at the x, short of the end, and is rejected.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}
#endif
