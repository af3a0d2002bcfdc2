#pragma once
#include <charconv>
#include <string_view>

// Reads the comma lists of the animation table ("11,12", "0, 250") in place: empty items are
// dropped, and an item that is not a number reads as 0.
class AnimationCueList {
public:
    explicit AnimationCueList(std::string_view text) : _rest(text) {}

    // The next item as a number; false at the end of the list.
    template <class T> bool Next(T& value) {
        std::string_view item;
        if (!NextItem(item))
            return false;
        value = 0;
        std::from_chars(item.data(), item.data() + item.size(), value);
        return true;
    }

    static int Count(std::string_view text) {
        AnimationCueList list(text);
        std::string_view item;
        int count = 0;
        while (list.NextItem(item))
            ++count;
        return count;
    }

private:
    bool NextItem(std::string_view& item) {
        while (!_rest.empty()) {
            const size_t comma = _rest.find(',');
            item = _rest.substr(0, comma);
            _rest = comma == std::string_view::npos ? std::string_view() : _rest.substr(comma + 1);
            while (!item.empty() && (item.front() == ' ' || item.front() == '+'))
                item.remove_prefix(1);
            while (!item.empty() && item.back() == ' ')
                item.remove_suffix(1);
            if (!item.empty())
                return true;
        }
        return false;
    }

    std::string_view _rest;
};
