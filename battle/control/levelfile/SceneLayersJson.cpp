#include "battle/control/levelfile/SceneLayersJson.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "battle/control/levelfile/JsonFields.h"
#include "battle/control/levelfile/JsonIndexedList.h"
#include "battle/control/levelfile/JsonSerilizeConst.h"
#include "battle/control/levelfile/SceneLayerJson.h"

using Key = JsonSerilizeConst;

namespace {

// The list index a key names ("0", "17"), or -1: the reader looks up exactly the texts "0" to
// n-1, so "01" and "+1" name none.
int IndexOfKey(std::string_view key, int count) {
    if (key.empty() || (key.size() > 1 && key[0] == '0'))
        return -1;
    int index = -1;
    auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (ec != std::errc() || ptr != key.data() + key.size() || index < 0 || index >= count)
        return -1;
    return index;
}

} // namespace

engine::Result<SceneLayersData> SceneLayersJson::Read(const JsonRawData& rawData) {
    SceneLayersData layers;
    if (!rawData.Has(Key::ElementCount))
        return layers;
    engine::Result<int> count = rawData.Int(Key::ElementCount);
    if (!count)
        return count.TakeError();
    layers.elementCount = *count;
    // Walk the keys that are there rather than every index below the count: a file may name a
    // large count and hold a few layers.
    std::vector<int> present;
    for (const auto& [key, value] : rawData.Json().items())
        if (int index = IndexOfKey(key, *count); index >= 0 && !value.is_null())
            present.push_back(index);
    std::sort(present.begin(), present.end());
    layers.layers.reserve(present.size());
    for (int index : present) {
        const IndexKey key(static_cast<size_t>(index));
        engine::Result<SceneLayerData> layer = ReadNested<SceneLayerJson>(rawData, key.View(), "scene layer");
        if (!layer)
            return layer.TakeError();
        layers.layers.push_back({index, std::move(layer).Value()});
    }
    return layers;
}

nlohmann::ordered_json SceneLayersJson::Write(const SceneLayersData& layers) {
    int count = layers.elementCount;
    for (const SceneLayersData::Entry& entry : layers.layers)
        count = std::max(count, entry.index + 1);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out[Key::ElementCount] = count;
    for (const SceneLayersData::Entry& entry : layers.layers)
        if (entry.index >= 0)
            out[std::string(IndexKey(static_cast<size_t>(entry.index)).View())] =
                SceneLayerJson::Write(entry.layer);
    return out;
}
