#include "battle/roles/PlayerModule.h"

PlayerModule::PlayerModule() = default;
PlayerModule::~PlayerModule() = default;
