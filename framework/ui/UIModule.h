#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Opens, closes and finds screens; its bus carries the screen messages.
class UIModule : public SingletonModule<UIModule> {
public:
    GAME_TYPE_KEY(UIModule);
    UIModule();
    ~UIModule() override;
};
