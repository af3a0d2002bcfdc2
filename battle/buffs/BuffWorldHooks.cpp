/*
 * Holds the one shared hook table, empty until Set fills it.
 */
#include "battle/buffs/BuffWorldHooks.h"

BuffWorldHooks BuffWorldHooks::_current;
