/*
 * Counts its holders in a LifeBlock shared by the references to one target and reads the target's
 * pointer through that block, so a Ref keeps the block alive but never the target.
 */
#pragma once
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// Weak reference to a scene object or component: reads as null once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _block(target ? target->Life() : nullptr) { Retain(); }
    Ref(const Ref& o) : _block(o._block) { Retain(); }
    Ref(Ref&& o) noexcept : _block(std::exchange(o._block, nullptr)) {}
    // Goes through Get, so a source whose target is gone gives an empty reference.
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}
    ~Ref() { Release(); }
    Ref& operator=(const Ref& o) {
        // Also covers self-assignment, where Release could delete the block before Retain counts
        // it again.
        if (_block != o._block) {
            Release();
            _block = o._block;
            Retain();
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            Release();
            _block = std::exchange(o._block, nullptr);
        }
        return *this;
    }
    Ref& operator=(T* target) { return *this = Ref(target); }

    T* Get() const { return _block && _block->object ? static_cast<T*>(_block->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Two references whose targets are both gone compare equal, as both read null.
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        Release();
        _block = nullptr;
    }

private:
    void Retain() {
        if (_block) ++_block->refs;
    }
    void Release() {
        if (_block && --_block->refs == 0) delete _block;
    }
    LifeBlock* _block = nullptr;
};

} // namespace engine
