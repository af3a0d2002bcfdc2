#include "framework/ui/UIModule.h"

UIModule::UIModule() = default;
UIModule::~UIModule() = default;
