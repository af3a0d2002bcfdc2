/*
 * Base for parts that display state: they read data parts through the borrowed data manager and
 * reach the rest of the owner over its bus. Assemble supplies both before InitView can run.
 */
#pragma once
#include "framework/ui/MvcDataManager.h"

// A part that shows an MVC owner's state.
template <class InitClass> class MvcView : public MvcPart {
public:
    void Assemble(GameMessageDispatcher* main, MvcDataManager<InitClass>* dataMgr) {
        _main = main;
        _dataMgr = dataMgr;
    }

    virtual void InitView(const InitClass& /*param*/) {}
    virtual void DeinitView() {}

    template <class T> T* DoGetData() const { return _dataMgr ? _dataMgr->template Get<T>() : nullptr; }
    GameMessageDispatcher* DoGetMain() const { return _main; }

protected:
    MvcDataManager<InitClass>* _dataMgr = nullptr;
};
