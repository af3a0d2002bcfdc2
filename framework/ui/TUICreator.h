#pragma once
#include <memory>

#include "framework/ui/IUICreator.h"

// The creator of screen class T (a BaseUI made with no arguments).
template <class T> class TUICreator final : public IUICreator {
public:
    void Dispose() override {}
    std::unique_ptr<BaseUI> Create() override { return std::make_unique<T>(); }
};
