#include "battle/animation/BattleAnimationModule.h"

BattleAnimationModule::BattleAnimationModule() = default;
BattleAnimationModule::~BattleAnimationModule() = default;

void BattleAnimationModule::Clear() {
    if (BattleAnimationModule* self = Instance())
        self->OnClear();
}
