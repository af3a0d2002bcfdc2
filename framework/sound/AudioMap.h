#pragma once
#include <memory>
#include <vector>

class Audio;

// Audios by AudioId in the order they were added. Storage is reserved up front, so moving an
// audio between the pool and an active list while sounds fire allocates nothing.
class AudioMap {
public:
    static constexpr int RESERVED = 64;

    AudioMap() { _items.reserve(RESERVED); }

    int Count() const { return static_cast<int>(_items.size()); }
    // An id already present keeps its first audio and place.
    void Add(int audioId, std::shared_ptr<Audio> audio);
    void Remove(int audioId);
    bool ContainsKey(int audioId) const { return IndexOf(audioId) >= 0; }
    // Null when the id or index is not there.
    const std::shared_ptr<Audio>& GetDataByKey(int audioId) const;
    const std::shared_ptr<Audio>& GetDataByIndex(int index) const;
    void Clear() { _items.clear(); }

private:
    struct Item {
        int AudioId = 0;
        std::shared_ptr<Audio> Data;
    };
    int IndexOf(int audioId) const;

    std::vector<Item> _items;
};
