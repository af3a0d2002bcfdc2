#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/ClassKey.h"
#include "framework/core/TObjectContainer.h"

// Type-keyed pool of plain objects: hands out the oldest released object of a class, or a new one.
class ObjectPool {
public:
    ObjectPool() = default;
    virtual ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Null when T's key is already taken by a container of another class.
    template <class T> T* GetObject() {
        const auto index = static_cast<std::size_t>(ClassKey::GetIndex<T>());
        if (index < _byIndex.size() && _byIndex[index])
            return static_cast<TObjectContainer<T>*>(_byIndex[index])->Get();
        TObjectContainer<T>* container = AddContainer<T>(index);
        return container ? container->Get() : nullptr;
    }

    // Nothing for null, for an object this pool did not hand out, or one already released.
    virtual void ReleaseObject(ReusableObject* reusableObject);

    // How many objects of T are handed out / waiting; 0 when the pool has none of T.
    template <class T> std::size_t UsingCount() const {
        auto* c = Find<T>();
        return c ? c->UsingCount() : 0;
    }
    template <class T> std::size_t FreeCount() const {
        auto* c = Find<T>();
        return c ? c->FreeCount() : 0;
    }

private:
    template <class T> TObjectContainer<T>* Find() const {
        const auto index = static_cast<std::size_t>(ClassKey::GetIndex<T>());
        return index < _byIndex.size() ? static_cast<TObjectContainer<T>*>(_byIndex[index]) : nullptr;
    }
    template <class T> TObjectContainer<T>* AddContainer(std::size_t index) {
        const std::string_view key = ClassKey::GetType<T>();
        if (_poolContainers.find(key) != _poolContainers.end())
            return nullptr;
        auto container = std::make_unique<TObjectContainer<T>>(this, key);
        auto* raw = container.get();
        _poolContainers.emplace(key, std::move(container));
        if (_byIndex.size() <= index)
            _byIndex.resize(index + 1, nullptr);
        _byIndex[index] = raw;
        return raw;
    }

    std::map<std::string_view, std::unique_ptr<IObjectPoolContainer>, std::less<>> _poolContainers;
    // The same containers by class index, so a take does not look a string up.
    std::vector<IObjectPoolContainer*> _byIndex;
};
