#pragma once
#include "framework/ui/MvcPart.h"

// A state part of an MVC owner.
template <class InitClass> class MvcData : public MvcPart {
public:
    void Assemble(GameMessageDispatcher* main) { _main = main; }

    virtual void Init(const InitClass& /*param*/) {}
    virtual void Deinit() {}

    GameMessageDispatcher* DoGetMain() const { return _main; }
};
