#pragma once
#include "framework/core/ObjectPool.h"

// A pool class with one process-wide instance: its constructor stores it, and the static
// operations act on it and do nothing (or give null) without one.
template <class T> class SingletonPool : public ObjectPool {
public:
    static T* Instance() { return static_cast<T*>(_instance); }

    template <class M> static M* Get() { return _instance ? _instance->template GetObject<M>() : nullptr; }
    static void Release(ReusableObject* obj) {
        if (_instance)
            _instance->ReleaseObject(obj);
    }

protected:
    SingletonPool() { _instance = this; }
    ~SingletonPool() override {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline SingletonPool* _instance = nullptr;
};
