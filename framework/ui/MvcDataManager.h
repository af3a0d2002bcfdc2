/*
 * Creates an owner's data parts, connects them to its bus, and starts and stops them together.
 */
#pragma once
#include "framework/ui/MvcData.h"
#include "framework/ui/MvcPartSet.h"

// The data parts of one owner.
template <class InitClass> class MvcDataManager {
public:
    explicit MvcDataManager(GameMessageDispatcher* main) : _main(main) {}

    template <class T> T* Add() { return _parts.template Add<T>(_main); }
    template <class T> T* Get() const { return _parts.template Get<T>(); }

    void Init(const InitClass& param) {
        _parts.Forward([&param](MvcData<InitClass>& part) { part.Init(param); });
    }
    // Runs in reverse add order, so a part can still use the data parts added before it, which are
    // not yet deinitialised.
    void Deinit() {
        _parts.Backward([](MvcData<InitClass>& part) { part.Deinit(); });
    }

private:
    GameMessageDispatcher* _main;
    MvcPartSet<MvcData<InitClass>> _parts;
};
