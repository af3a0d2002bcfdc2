#pragma once
#include <string_view>

#include "framework/core/GameMessageDispatcher.h"

// A long-lived singleton with four hooks, registered in a module centre. Every module is also
// a message bus of its own.
class BaseModule : public GameMessageDispatcher {
public:
    explicit BaseModule(std::string_view type) : GameMessageDispatcher(type), _type(type) {}
    ~BaseModule() override = default;

    virtual void InitModule() {}
    virtual void DeinitModule() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    std::string_view GetName() const { return _type; }

protected:
    std::string_view _type;
};
