/*
 * Both special members are defaulted; the module adds no start-up work.
 */
#include "flow/SignInModule.h"

SignInModule::SignInModule() = default;
SignInModule::~SignInModule() = default;
