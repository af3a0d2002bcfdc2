/*
 * Declares a singleton module with its type key and no data members of its own.
 */
#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The seven-day sign-in.
class SignInModule : public SingletonModule<SignInModule> {
public:
    GAME_TYPE_KEY(SignInModule);
    SignInModule();
    ~SignInModule() override;
};
