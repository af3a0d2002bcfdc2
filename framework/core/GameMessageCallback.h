#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/core/GameMessageDefine.h"
#include "framework/core/IGameMessageCallback.h"

// The ordered listeners of one message class on one dispatcher.
// A dispatch calls the list as it was when it began: entries added meanwhile sit past the
// length it read, and entries removed meanwhile are only marked with the change count at
// which they left, so the running dispatch still calls them while later ones do not. Marked
// entries are dropped once no dispatch of the list is running. No dispatch allocates.
template <class T> class GameMessageCallback final : public IGameMessageCallback {
public:
    using Handler = GameMessageDefine::CallbackHandler<T>;

    GameMessageCallback() { _event.reserve(4); }

    void Register(const Handler& handler) {
        _event.push_back({handler, LIVE});
        ++_live;
        ++_changes;
    }

    // Removes the last live occurrence of an equal handler; nothing when there is none.
    void Deregister(const Handler& handler) {
        for (std::size_t i = _event.size(); i-- > 0;) {
            Entry& e = _event[i];
            if (e.removedAt != LIVE || !(e.handler == handler))
                continue;
            Remove(i);
            return;
        }
    }

    bool IsEmpty() const override { return _live == 0; }
    std::size_t Count() const { return _live; }

    void Clear() override {
        for (std::size_t i = _event.size(); i-- > 0;)
            if (_event[i].removedAt == LIVE)
                Remove(i);
    }

    void Invoke(T* msg) {
        if (_live == 0)
            return;
        const uint64_t began = _changes;
        const std::size_t count = _event.size();
        Running running(*this);
        for (std::size_t i = 0; i < count; ++i) {
            if (_event[i].removedAt <= began)
                continue;
            // A copy: the handler may add listeners and so move the list.
            const Handler handler = _event[i].handler;
            handler(msg);
        }
    }

private:
    static constexpr uint64_t LIVE = std::numeric_limits<uint64_t>::max();

    struct Entry {
        Handler handler;
        uint64_t removedAt;
    };

    // Keeps the entries in place while a dispatch walks them, and tidies up after the last one,
    // also when a handler throws.
    struct Running {
        explicit Running(GameMessageCallback& list) : _list(list) { ++_list._depth; }
        ~Running() {
            if (--_list._depth == 0 && _list._marked > 0)
                _list.DropMarked();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        GameMessageCallback& _list;
    };

    void Remove(std::size_t index) {
        --_live;
        ++_changes;
        if (_depth == 0) {
            _event.erase(_event.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            _event[index].removedAt = _changes;
            ++_marked;
        }
    }
    void DropMarked() {
        std::erase_if(_event, [](const Entry& e) { return e.removedAt != LIVE; });
        _marked = 0;
    }

    std::vector<Entry> _event;
    uint64_t _changes = 0;
    std::size_t _live = 0;
    std::size_t _marked = 0;
    int _depth = 0;
};
