/*
 * Gives the screen framework's object pool its default construction and destruction.
 */
#include "framework/ui/UIObjectPool.h"

UIObjectPool::UIObjectPool() = default;
UIObjectPool::~UIObjectPool() = default;
