#pragma once
#include "framework/core/ReusableObject.h"

// A queued command, seen without its class.
class CommandHolder : public ReusableObject {
public:
    using ReusableObject::ReusableObject;
    virtual void Run() {}
    // Returns the held command to the command pool.
    virtual void Release() {}
};
