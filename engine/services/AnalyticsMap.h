#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsValue.h"

namespace engine {

// Named values in the order they were first added. Adding a name again replaces its value in
// place, so the last value given wins and the order stays that of the first addition.
template <class TValue> class AnalyticsMap {
public:
    using Item = std::pair<std::string, TValue>;

    void Set(std::string_view key, TValue value) {
        for (Item& item : _items) {
            if (item.first == key) {
                item.second = std::move(value);
                return;
            }
        }
        _items.emplace_back(std::string(key), std::move(value));
    }
    const TValue* Find(std::string_view key) const {
        for (const Item& item : _items)
            if (item.first == key)
                return &item.second;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Clear() { _items.clear(); }
    bool Empty() const { return _items.empty(); }
    size_t Size() const { return _items.size(); }
    typename std::vector<Item>::const_iterator begin() const { return _items.begin(); }
    typename std::vector<Item>::const_iterator end() const { return _items.end(); }

private:
    std::vector<Item> _items;
};

using AnalyticsParams = AnalyticsMap<AnalyticsValue>;
using AnalyticsTextParams = AnalyticsMap<std::string>;

} // namespace engine
