/*
 * Creates an owner's view parts and gives each one the bus and the data manager, both borrowed
 * from the owner.
 */
#pragma once
#include "framework/ui/MvcPartSet.h"
#include "framework/ui/MvcView.h"

// The view parts of one owner.
template <class InitClass> class MvcViewManager {
public:
    MvcViewManager(GameMessageDispatcher* main, MvcDataManager<InitClass>* dataMgr)
        : _main(main), _dataMgr(dataMgr) {}

    // Null when a view of class T is already there; the existing one is kept and can be fetched
    // with Get.
    template <class T> T* Add() { return _parts.template Add<T>(_main, _dataMgr); }
    template <class T> T* Get() const { return _parts.template Get<T>(); }

    void Init(const InitClass& param) {
        _parts.Forward([&param](MvcView<InitClass>& part) { part.InitView(param); });
    }
    void Deinit() {
        _parts.Backward([](MvcView<InitClass>& part) { part.DeinitView(); });
    }

private:
    GameMessageDispatcher* _main;
    MvcDataManager<InitClass>* _dataMgr;
    MvcPartSet<MvcView<InitClass>> _parts;
};
