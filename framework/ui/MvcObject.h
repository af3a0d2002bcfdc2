#pragma once
#include <memory>
#include <string_view>

#include "framework/ui/MvcControlManager.h"
#include "framework/ui/MvcDataManager.h"
#include "framework/ui/MvcViewManager.h"

// One object built of data, view and control parts; it is also the bus its parts talk over.
// All data parts initialise before any view, all views before any control, each role in add
// order; deinitialisation runs the other way round.
template <class InitClass> class MvcObject : public GameMessageDispatcher {
public:
    explicit MvcObject(std::string_view objectType)
        : GameMessageDispatcher(objectType), _dataMgr(std::make_unique<MvcDataManager<InitClass>>(this)),
          _viewMgr(std::make_unique<MvcViewManager<InitClass>>(this, _dataMgr.get())),
          _controlMgr(std::make_unique<MvcControlManager<InitClass>>(this, _dataMgr.get(), _viewMgr.get())) {}

    template <class T> T* DoAddData() { return _dataMgr ? _dataMgr->template Add<T>() : nullptr; }
    template <class T> T* DoAddView() { return _viewMgr ? _viewMgr->template Add<T>() : nullptr; }
    template <class T> T* DoAddControl() { return _controlMgr ? _controlMgr->template Add<T>() : nullptr; }
    template <class T> T* DoGetData() const { return _dataMgr ? _dataMgr->template Get<T>() : nullptr; }
    template <class T> T* DoGetView() const { return _viewMgr ? _viewMgr->template Get<T>() : nullptr; }
    template <class T> T* DoGetControl() const {
        return _controlMgr ? _controlMgr->template Get<T>() : nullptr;
    }

    void Init(const InitClass& param) {
        _dataMgr->Init(param);
        _viewMgr->Init(param);
        _controlMgr->Init(param);
    }
    void Deinit() {
        _controlMgr->Deinit();
        _viewMgr->Deinit();
        _dataMgr->Deinit();
    }

private:
    std::unique_ptr<MvcDataManager<InitClass>> _dataMgr;
    std::unique_ptr<MvcViewManager<InitClass>> _viewMgr;
    std::unique_ptr<MvcControlManager<InitClass>> _controlMgr;
};
