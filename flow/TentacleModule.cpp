#include "flow/TentacleModule.h"

TentacleModule::TentacleModule() = default;
TentacleModule::~TentacleModule() = default;
