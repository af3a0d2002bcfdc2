/*
 * Keeps audios in a vector that is scanned by id, so a lookup, an add or a removal costs one pass,
 * and erasing shifts later entries down without changing their order.
 */
#include "framework/sound/AudioMap.h"

#include <utility>

#include "framework/sound/Audio.h"

namespace {
// Lets the getters return a reference on a miss too. Do not hold a returned reference across an
// Add or Remove.
const std::shared_ptr<Audio> NONE;
}

void AudioMap::Add(int audioId, std::shared_ptr<Audio> audio) {
    if (IndexOf(audioId) >= 0)
        return;
    _items.push_back(Item{audioId, std::move(audio)});
}

void AudioMap::Remove(int audioId) {
    const int index = IndexOf(audioId);
    if (index >= 0)
        _items.erase(_items.begin() + index);
}

const std::shared_ptr<Audio>& AudioMap::GetDataByKey(int audioId) const {
    const int index = IndexOf(audioId);
    return index >= 0 ? _items[static_cast<size_t>(index)].Data : NONE;
}

const std::shared_ptr<Audio>& AudioMap::GetDataByIndex(int index) const {
    return index >= 0 && index < Count() ? _items[static_cast<size_t>(index)].Data : NONE;
}

int AudioMap::IndexOf(int audioId) const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].AudioId == audioId)
            return static_cast<int>(i);
    return -1;
}
