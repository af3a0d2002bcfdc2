/*
 * Creates an owner's control parts and hands each one the bus and the data and view managers. The
 * pointers are only borrowed, so all three must outlive this object; MvcObject ensures that by
 * declaring this manager last, which destroys it first.
 */
#pragma once
#include "framework/ui/MvcControl.h"
#include "framework/ui/MvcPartSet.h"

// The control parts of one owner.
template <class TInitClass> class MvcControlManager {
public:
    MvcControlManager(GameMessageDispatcher* main, MvcDataManager<TInitClass>* dataMgr,
                      MvcViewManager<TInitClass>* viewMgr)
        : _main(main), _dataMgr(dataMgr), _viewMgr(viewMgr) {}

    template <class T> T* Add() { return _parts.template Add<T>(_main, _dataMgr, _viewMgr); }
    template <class T> T* Get() const { return _parts.template Get<T>(); }

    // A part added after this pass has ended is not initialised by it.
    void Init(const TInitClass& param) {
        _parts.Forward([&param](MvcControl<TInitClass>& part) { part.InitControl(param); });
    }
    void Deinit() {
        _parts.Backward([](MvcControl<TInitClass>& part) { part.DeinitControl(); });
    }

private:
    GameMessageDispatcher* _main;
    MvcDataManager<TInitClass>* _dataMgr;
    MvcViewManager<TInitClass>* _viewMgr;
    MvcPartSet<MvcControl<TInitClass>> _parts;
};
