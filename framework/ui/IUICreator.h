#pragma once
#include <memory>

class BaseUI;

// Makes the screen object of one screen class.
class IUICreator {
public:
    virtual ~IUICreator() = default;
    virtual void Dispose() = 0;
    virtual std::unique_ptr<BaseUI> Create() = 0;
};
