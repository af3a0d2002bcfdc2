/*
 * Declares a singleton module that holds its type key, a constructor and a destructor.
 */
#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// Tutorial and story steps.
class TutorialModule : public SingletonModule<TutorialModule> {
public:
    GAME_TYPE_KEY(TutorialModule);
    TutorialModule();
    ~TutorialModule() override;
};
