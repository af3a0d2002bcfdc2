#pragma once
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/control/levelfile/JsonRawData.h"
#include "engine/core/Problem.h"

// A level file's lists are objects: "E_Cou" holds the count n and the elements stand under the
// keys "0" to n-1. These read and write the elements; where "E_Cou" stands is the owner's business.

// The key of list index i, without a heap allocation.
class IndexKey {
public:
    explicit IndexKey(size_t index) {
        _length = static_cast<size_t>(std::to_chars(_text, _text + sizeof(_text), index).ptr - _text);
    }
    std::string_view View() const { return {_text, _length}; }

private:
    char _text[24];
    size_t _length = 0;
};

// Elements "0" to count-1 of `list`, each required and read by `read(const JsonRawData&)`.
// A count of 0 or less gives none.
template <class T, class ReadElement>
engine::Result<std::vector<T>> ReadIndexedList(const JsonRawData& list, int count,
                                               std::string_view elementKind, ReadElement read) {
    std::vector<T> items;
    if (count <= 0)
        return items;
    // Not the count itself: a broken count must not reserve gigabytes before the first miss.
    items.reserve(std::min(static_cast<size_t>(count), list.Json().size()));
    for (int i = 0; i < count; ++i) {
        const IndexKey key(static_cast<size_t>(i));
        engine::Result<JsonRawData> element = list.Object(key.View(), elementKind);
        if (!element)
            return element.TakeError();
        engine::Result<T> item = read(*element);
        if (!item)
            return item.TakeError();
        items.push_back(std::move(item).Value());
    }
    return items;
}

// Writes items[i] under "i" of `out`, by `write(const T&)`.
template <class T, class WriteElement>
void WriteIndexedList(nlohmann::ordered_json& out, const std::vector<T>& items, WriteElement write) {
    for (size_t i = 0; i < items.size(); ++i)
        out[std::string(IndexKey(i).View())] = write(items[i]);
}
