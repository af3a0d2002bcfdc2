#pragma once
#include "framework/core/MethodHandler.h"

class TouchData;

// A pointer-event handler: one object and one of its member functions taking the touch record.
// Two handles are equal when both name the same object and function.
using TouchHandle = MethodHandler<TouchData*>;
