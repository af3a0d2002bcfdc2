#include "battle/control/GameControlModule.h"

GameControlModule::GameControlModule() = default;
GameControlModule::~GameControlModule() = default;
