#pragma once
#include <memory>
#include <vector>

#include "framework/core/ClassKey.h"
#include "framework/core/IObjectPoolContainer.h"
#include "framework/core/ReusableObject.h"
#include "framework/core/RingQueue.h"

// The objects of one class in a pool: those handed out and those released, oldest first.
// The container owns every object it built; pools never shrink.
template <class T> class TObjectContainer final : public IObjectPoolContainer {
public:
    TObjectContainer(ObjectPool* pool, std::string_view key) : IObjectPoolContainer(pool, key) {}

    T* Get() {
        T* obj;
        if (_freeList.Empty()) {
            _all.push_back(std::make_unique<T>());
            obj = _all.back().get();
            obj->BindNewType(ClassKey::GetType<T>());
            obj->_poolContainer = this;
        } else {
            obj = _freeList.PopFront();
        }
        obj->_poolSlot = static_cast<int>(_usingList.size());
        _usingList.push_back(obj);
        return obj;
    }

    // Only an object this container handed out and that has not come back yet is taken: a
    // second release of the same object must not put it in the free list twice.
    void Release(ReusableObject* reusableObject) override {
        if (!reusableObject || reusableObject->_poolContainer != this || reusableObject->_poolSlot < 0)
            return;
        T* obj = static_cast<T*>(reusableObject);
        const auto slot = static_cast<std::size_t>(obj->_poolSlot);
        T* last = _usingList.back();
        _usingList[slot] = last;
        last->_poolSlot = static_cast<int>(slot);
        _usingList.pop_back();
        obj->_poolSlot = -1;
        obj->Reset();
        _freeList.PushBack(obj);
    }

    std::size_t UsingCount() const { return _usingList.size(); }
    std::size_t FreeCount() const { return _freeList.Count(); }

private:
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _usingList;
    RingQueue<T*> _freeList;
};
