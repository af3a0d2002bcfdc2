#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The popup scheduler and the daily reset.
class PopupModule : public SingletonModule<PopupModule> {
public:
    GAME_TYPE_KEY(PopupModule);
    PopupModule();
    ~PopupModule() override;
};
