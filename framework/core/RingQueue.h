#pragma once
#include <cstddef>
#include <utility>
#include <vector>

// First-in first-out queue on one growing buffer: once it has grown to its working size it
// never allocates again, unlike a deque that frees and allocates blocks as it moves.
template <class T> class RingQueue {
public:
    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }

    void PushBack(T value) {
        if (_count == _items.size())
            Grow();
        _items[(_head + _count) % _items.size()] = std::move(value);
        ++_count;
    }
    // The caller checks Empty() first.
    T PopFront() {
        T value = std::move(_items[_head]);
        _items[_head] = T();
        _head = (_head + 1) % _items.size();
        --_count;
        return value;
    }
    T& operator[](std::size_t index) { return _items[(_head + index) % _items.size()]; }
    const T& operator[](std::size_t index) const { return _items[(_head + index) % _items.size()]; }
    void Clear() {
        while (!Empty())
            PopFront();
        _head = 0;
    }

private:
    void Grow() {
        std::vector<T> grown(_items.empty() ? 8 : _items.size() * 2);
        for (std::size_t i = 0; i < _count; ++i)
            grown[i] = std::move((*this)[i]);
        _items = std::move(grown);
        _head = 0;
    }

    std::vector<T> _items;
    std::size_t _head = 0;
    std::size_t _count = 0;
};
