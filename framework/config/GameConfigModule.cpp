#include "framework/config/GameConfigModule.h"

GameConfigModule::GameConfigModule() = default;
GameConfigModule::~GameConfigModule() = default;
