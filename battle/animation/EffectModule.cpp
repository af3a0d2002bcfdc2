#include "battle/animation/EffectModule.h"

EffectModule::EffectModule() = default;
EffectModule::~EffectModule() = default;
