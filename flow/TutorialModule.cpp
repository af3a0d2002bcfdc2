/*
 * Defines the tutorial module's constructor and destructor out of line, both defaulted.
 */
#include "flow/TutorialModule.h"

TutorialModule::TutorialModule() = default;
TutorialModule::~TutorialModule() = default;
