/*
 * Reset empties each listener list but keeps the list objects, so a dispatch in progress stays
 * valid.
 */
#include "framework/core/GameMessageDispatcher.h"

GameMessageDispatcher::GameMessageDispatcher(std::string_view ownerType) : ReusableObject(ownerType) {}

GameMessageDispatcher::~GameMessageDispatcher() = default;

void GameMessageDispatcher::Reset() {
    for (Slot& slot : _callbacks)
        slot.callback->Clear();
}
