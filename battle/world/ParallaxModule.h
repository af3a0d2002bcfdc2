#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The parallax scenery of a level.
class ParallaxModule : public SingletonModule<ParallaxModule> {
public:
    GAME_TYPE_KEY(ParallaxModule);
    ParallaxModule();
    ~ParallaxModule() override;
};
