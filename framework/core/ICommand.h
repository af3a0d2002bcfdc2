/*
 * Lets a caller run an action without knowing its concrete class.
 */
#pragma once

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Run() = 0;
};
