#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/ClassKey.h"

// The parts of one role of an MVC owner: at most one per class, by the class's type key, kept in
// the order they were added. Parts live as long as the set.
template <class TPart> class MvcPartSet {
public:
    // Null, and nothing changed, when a part of T is already there.
    template <class T, class... AssembleArgs> T* Add(AssembleArgs&&... args) {
        const std::string_view key = ClassKey::GetType<T>();
        if (_map.find(key) != _map.end())
            return nullptr;
        auto part = std::make_unique<T>();
        T* raw = part.get();
        raw->Assemble(std::forward<AssembleArgs>(args)...);
        _map.emplace(key, raw);
        _list.push_back(std::move(part));
        return raw;
    }

    // Exact class only: a part is never found under the key of one of its bases.
    template <class T> T* Get() const {
        auto it = _map.find(ClassKey::GetType<T>());
        return it == _map.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    // In add order; parts added by a visited part are visited in the same pass.
    template <class Fn> void Forward(Fn&& fn) {
        for (std::size_t i = 0; i < _list.size(); ++i)
            if (TPart* part = _list[i].get())
                fn(*part);
    }
    // In reverse add order over the parts there when it starts.
    template <class Fn> void Backward(Fn&& fn) {
        for (std::size_t i = _list.size(); i-- > 0;)
            if (TPart* part = i < _list.size() ? _list[i].get() : nullptr)
                fn(*part);
    }

    std::size_t Count() const { return _list.size(); }

private:
    std::unordered_map<std::string_view, TPart*> _map;
    std::vector<std::unique_ptr<TPart>> _list;
};
