#include "battle/animation/BattleAnimationModule.h"

BattleAnimationModule::BattleAnimationModule() = default;
BattleAnimationModule::~BattleAnimationModule() = default;
