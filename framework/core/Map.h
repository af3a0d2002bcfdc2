#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

// Lookup by key with a stable insertion order: values are found by key and walked by index in
// the order they were added. A key occurs at most once.
template <class TKeyClass, class TDataClass> class Map {
public:
    struct MapItem {
        TKeyClass Key;
        TDataClass Data;
    };

    int Count() const { return static_cast<int>(_dataList.size()); }

    // An existing key keeps its first value and place.
    void Add(const TKeyClass& key, const TDataClass& data) {
        if (_dataMap.find(key) != _dataMap.end())
            return;
        auto item = std::make_unique<MapItem>(MapItem{key, data});
        _dataMap.emplace(key, item.get());
        _dataList.push_back(std::move(item));
    }
    void Remove(const TKeyClass& key) {
        auto it = _dataMap.find(key);
        if (it == _dataMap.end())
            return;
        MapItem* item = it->second;
        _dataMap.erase(it);
        for (auto li = _dataList.begin(); li != _dataList.end(); ++li) {
            if (li->get() == item) {
                _dataList.erase(li);
                break;
            }
        }
    }
    bool ContainsKey(const TKeyClass& key) const { return _dataMap.find(key) != _dataMap.end(); }

    TDataClass GetDataByKey(const TKeyClass& key) const {
        const MapItem* item = DoGetItem(key);
        return item ? item->Data : TDataClass{};
    }
    TDataClass GetDataByIndex(int index) const {
        const MapItem* item = GetItemByIndex(index);
        return item ? item->Data : TDataClass{};
    }
    MapItem* GetItemByIndex(int index) const {
        return index >= 0 && index < Count() ? _dataList[static_cast<std::size_t>(index)].get() : nullptr;
    }
    MapItem* DoGetItem(const TKeyClass& key) const {
        auto it = _dataMap.find(key);
        return it == _dataMap.end() ? nullptr : it->second;
    }
    void Clear() {
        _dataMap.clear();
        _dataList.clear();
    }

    // The internal collections themselves; callers must not change them.
    const std::unordered_map<TKeyClass, MapItem*>& GetDic() const { return _dataMap; }
    const std::vector<std::unique_ptr<MapItem>>& GetList() const { return _dataList; }

private:
    std::unordered_map<TKeyClass, MapItem*> _dataMap;
    std::vector<std::unique_ptr<MapItem>> _dataList;
};
