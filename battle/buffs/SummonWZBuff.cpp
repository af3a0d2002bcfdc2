/*
 * Passes each application on to the back-up wave hook; with no hook installed it only logs.
 */
#include "battle/buffs/SummonWZBuff.h"

#include "battle/buffs/BuffWorldHooks.h"
#include "framework/core/LogModule.h"

void SummonWZBuff::Refresh() {
    BuffBase::Refresh();
    Active();
}

void SummonWZBuff::Active() {
    LogModule::Error("summon active!!");
    if (auto summon = BuffWorldHooks::Current().SummonBackUpWave)
        summon();
}
