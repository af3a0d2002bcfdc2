#include "screens/GameUIModule.h"

GameUIModule::GameUIModule() = default;
GameUIModule::~GameUIModule() = default;
