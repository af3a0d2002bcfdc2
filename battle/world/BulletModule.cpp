#include "battle/world/BulletModule.h"

BulletModule::BulletModule() = default;
BulletModule::~BulletModule() = default;

void BulletModule::Clear() {
    if (BulletModule* self = Instance())
        self->OnClear();
}
