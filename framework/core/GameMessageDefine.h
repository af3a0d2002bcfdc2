#pragma once
#include "framework/core/MethodHandler.h"

struct GameMessageDefine {
    // A listener: one object and one of its member functions taking the message.
    template <class T> using CallbackHandler = MethodHandler<T*>;
};
