#include "battle/world/BulletModule.h"

BulletModule::BulletModule() = default;
BulletModule::~BulletModule() = default;
