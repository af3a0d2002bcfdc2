#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of callbacks, as controls expose their events (a button's click, a scroll
// rect's value change). Listeners run in the order they were added; a listener may add or
// remove listeners while the event runs: additions wait for the next invoke.
template <class... Args>
class UIEvent {
public:
    using Callback = std::function<void(Args...)>;

    // The id removes it again. owner (optional) lets a whole object's listeners go at once.
    int AddListener(Callback callback, const void* owner = nullptr) {
        if (!callback)
            return 0;
        _entries.push_back({_nextId, owner, std::move(callback)});
        return _nextId++;
    }
    void RemoveListener(int id) {
        for (Entry& e : _entries)
            if (e.id == id)
                e.id = 0;
        Compact();
    }
    void RemoveListeners(const void* owner) {
        for (Entry& e : _entries)
            if (e.owner == owner)
                e.id = 0;
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : _entries)
            e.id = 0;
        Compact();
    }
    int ListenerCount() const {
        int n = 0;
        for (const Entry& e : _entries)
            n += e.id != 0;
        return n;
    }

    void Invoke(Args... args) {
        size_t count = _entries.size();
        ++_depth;
        for (size_t i = 0; i < count && i < _entries.size(); ++i)
            if (_entries[i].id != 0)
                _entries[i].callback(args...);
        --_depth;
        Compact();
    }

private:
    struct Entry {
        int id;
        const void* owner;
        Callback callback;
    };
    void Compact() {
        if (_depth == 0)
            std::erase_if(_entries, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> _entries;
    int _nextId = 1;
    int _depth = 0;
};

} // namespace engine
