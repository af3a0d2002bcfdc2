/*
 * Fixes the process's number rules and fills numbered placeholders in one left-to-right pass, so
 * braces inside an inserted argument are not expanded again.
 */
#include "framework/ui/LocalizationFormat.h"

#include <clocale>
#include <locale>

void LocalizationFormat::UseInvariantNumbers() {
    // C++ streams take the global locale when constructed, so ones that already exist keep theirs.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

std::string LocalizationFormat::FormatTexts(std::string_view pattern, std::span<const std::string> args) {
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested first, so "{{0}}" gives the text "{0}" and not an argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = pattern.find('}', i + 1);
            size_t index = 0;
            if (close != std::string_view::npos && close > i + 1) {
                const char* first = pattern.data() + i + 1;
                const char* last = pattern.data() + close;
                auto [end, error] = std::from_chars(first, last, index);
                // The whole span between the braces must be a number within range. With two
                // arguments "{1}" is replaced, while "{2}", "{}" and "{name}" are copied character
                // by character.
                if (error == std::errc() && end == last && index < args.size()) {
                    text += args[index];
                    i = close;
                    continue;
                }
            }
        }
        text += c;
    }
    return text;
}
