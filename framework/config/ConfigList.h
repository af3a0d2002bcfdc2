#pragma once
#include <string>
#include <string_view>
#include <vector>

// Comma lists in table text fields: empty items (two commas in a row, a leading or trailing comma)
// are dropped; lists of ints also skip items that do not parse.
class ConfigList {
public:
    static std::vector<std::string> Strings(std::string_view text);
    static std::vector<int> Ints(std::string_view text);

    // Calls visit(item) for each non-empty item, without copying.
    template <class TVisit> static void ForEach(std::string_view text, TVisit&& visit) {
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(',', start);
            if (end == std::string_view::npos)
                end = text.size();
            if (end > start)
                visit(text.substr(start, end - start));
            start = end + 1;
        }
    }

    // A whole decimal int, with optional sign and surrounding white space ("en-US" rules).
    static bool TryParseInt(std::string_view item, int& value);
};
