/*
 * Both special members are defaulted; the module adds no start-up work.
 */
#include "flow/PopupModule.h"

PopupModule::PopupModule() = default;
PopupModule::~PopupModule() = default;
