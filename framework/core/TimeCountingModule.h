#pragma once
#include "framework/core/BaseModule.h"
#include "framework/core/SingletonDispatcher.h"

// The play clock: a tick about every second and every minute of game time on its own bus, and
// the minutes played in the save.
class TimeCountingModule : public SingletonModule<TimeCountingModule> {
public:
    GAME_TYPE_KEY(TimeCountingModule);
    static constexpr const char* PLAYTIME_KEY = "PLAYTIME";

    TimeCountingModule();
    ~TimeCountingModule() override;

    void Update() override;
    static void RecordPlayTime();

private:
    float _secondCounting = 0;
    float _minuteCounting = 0;
};
