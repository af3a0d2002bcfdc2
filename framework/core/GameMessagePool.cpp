/*
 * Defines the message pool's constructor and destructor out of line, both defaulted.
 */
#include "framework/core/GameMessagePool.h"

GameMessagePool::GameMessagePool() = default;
GameMessagePool::~GameMessagePool() = default;
