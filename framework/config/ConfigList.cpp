/*
 * Splits comma lists through ForEach into owned strings or ints; Ints passes each item to
 * TryParseInt and keeps the order of those that parse.
 */
#include "framework/config/ConfigList.h"

#include <charconv>

std::vector<std::string> ConfigList::Strings(std::string_view text) {
    std::vector<std::string> items;
    ForEach(text, [&](std::string_view item) { items.emplace_back(item); });
    return items;
}

std::vector<int> ConfigList::Ints(std::string_view text) {
    std::vector<int> items;
    ForEach(text, [&](std::string_view item) {
        int value = 0;
        if (TryParseInt(item, value))
            items.push_back(value);
    });
    return items;
}

bool ConfigList::TryParseInt(std::string_view item, int& value) {
    const auto first = item.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return false;
    item = item.substr(first, item.find_last_not_of(" \t\r\n") - first + 1);
    // std::from_chars takes a minus but no plus, so " +12 " is trimmed to "+12" and read as 12,
    // while "+-5" keeps its plus and fails.
    if (item.size() > 1 && item[0] == '+' && item[1] != '-')
        item.remove_prefix(1);
    int parsed = 0;
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), parsed);
    // Rejects overflow and leftovers such as "12x"; value is then untouched.
    if (error != std::errc() || end != item.data() + item.size())
        return false;
    value = parsed;
    return true;
}
