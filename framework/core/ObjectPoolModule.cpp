/*
 * Defines the module's defaulted constructor and destructor out of line.
 */
#include "framework/core/ObjectPoolModule.h"

ObjectPoolModule::ObjectPoolModule() = default;
ObjectPoolModule::~ObjectPoolModule() = default;
