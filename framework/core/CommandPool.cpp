/*
 * Defines the command pool's constructor and destructor out of line, both defaulted.
 */
#include "framework/core/CommandPool.h"

CommandPool::CommandPool() = default;
CommandPool::~CommandPool() = default;
