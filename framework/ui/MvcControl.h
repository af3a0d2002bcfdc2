/*
 * Base for parts that act on an owner's data and views, which they look up by class through the
 * two managers. The pointers are borrowed from the owner and set by Assemble when the part is
 * added, so they are still null in a part's constructor.
 */
#pragma once
#include "framework/ui/MvcDataManager.h"
#include "framework/ui/MvcViewManager.h"

// A behaviour part of an MVC owner.
template <class TInitClass> class MvcControl : public MvcPart {
public:
    void Assemble(GameMessageDispatcher* main, MvcDataManager<TInitClass>* dataMgr,
                  MvcViewManager<TInitClass>* viewMgr) {
        _main = main;
        _dataMgr = dataMgr;
        _viewMgr = viewMgr;
    }

    virtual void InitControl(const TInitClass& /*param*/) {}
    virtual void DeinitControl() {}

    // Null before Assemble, or when the owner has no data part of exactly class T.
    template <class T> T* GetMvcData() const { return _dataMgr ? _dataMgr->template Get<T>() : nullptr; }
    template <class T> T* GetMvcView() const { return _viewMgr ? _viewMgr->template Get<T>() : nullptr; }
    GameMessageDispatcher* GetMain() const { return _main; }

protected:
    MvcDataManager<TInitClass>* _dataMgr = nullptr;
    MvcViewManager<TInitClass>* _viewMgr = nullptr;
};
