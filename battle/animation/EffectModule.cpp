#include "battle/animation/EffectModule.h"

EffectModule::EffectModule() = default;
EffectModule::~EffectModule() = default;

void EffectModule::Clear() {
    if (EffectModule* self = Instance())
        self->OnClear();
}
