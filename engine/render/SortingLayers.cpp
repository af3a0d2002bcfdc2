/*
 * Keeps one shared layer order and finds names in it by linear search; IndexOf relies on SetOrder
 * leaving "Default" in the list.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void SortingLayers::SetOrder(const std::vector<std::string>& names) {
    _names.clear();
    // The first of repeated names counts: A, B, A becomes Default, A, B.
    for (const std::string& n : names)
        if (std::find(_names.begin(), _names.end(), n) == _names.end())
            _names.push_back(n);
    if (std::find(_names.begin(), _names.end(), "Default") == _names.end())
        _names.insert(_names.begin(), "Default");
    // Names unknown to the new order may warn once more.
    _warned.clear();
    ++_version;
}

int SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name)
            return static_cast<int>(i);
    if (std::find(_warned.begin(), _warned.end(), name) == _warned.end()) {
        _warned.emplace_back(name);
        Log::Warning("unknown sorting layer \"" + std::string(name) + "\", drawn in \"Default\"");
    }
    // Recurses only once, since "Default" is found.
    return IndexOf("Default");
}

} // namespace engine
