/*
 * Gives the game's UI object pool its default construction and destruction.
 */
#include "screens/GameUIObjectPool.h"

GameUIObjectPool::GameUIObjectPool() = default;
GameUIObjectPool::~GameUIObjectPool() = default;
