#pragma once
#include "framework/ui/InitParam.h"
#include "framework/ui/MvcData.h"

// Base of every screen data part.
class UIData : public MvcData<InitParam> {
public:
    void Init(const InitParam& /*param*/) override {}
    void Deinit() override {}
};
