#include "framework/sound/SoundModule.h"

SoundModule::SoundModule() = default;
SoundModule::~SoundModule() = default;
