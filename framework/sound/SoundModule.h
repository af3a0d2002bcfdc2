#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Plays music, sounds and UI sounds by sound-table id.
class SoundModule : public SingletonModule<SoundModule> {
public:
    GAME_TYPE_KEY(SoundModule);
    SoundModule();
    ~SoundModule() override;
};
