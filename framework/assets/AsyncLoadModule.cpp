#include "framework/assets/AsyncLoadModule.h"

AsyncLoadModule::AsyncLoadModule() = default;
AsyncLoadModule::~AsyncLoadModule() = default;
