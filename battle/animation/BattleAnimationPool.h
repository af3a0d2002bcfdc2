#pragma once
#include "framework/core/SingletonPool.h"

// The pooled tracks of the battle cut-scenes; made by the cut-scene module while it is set up.
class BattleAnimationPool : public SingletonPool<BattleAnimationPool> {};
