#include "battle/world/ParallaxModule.h"

ParallaxModule::ParallaxModule() = default;
ParallaxModule::~ParallaxModule() = default;
