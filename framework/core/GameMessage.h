#pragma once
#include "framework/core/ClassKey.h"
#include "framework/core/ReusableObject.h"

// A small pooled message of its own class: taken from GameMessagePool, filled by Assemble,
// given to one DispatchMsg, which returns it to the pool.
class GameMessage : public ReusableObject {
public:
    explicit GameMessage(std::string_view objectType) : ReusableObject(objectType) {}
};
