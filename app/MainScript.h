#pragma once
#include <cstdint>

#include "app/EntryScript.h"

// The main scene's entry: builds both module centres, starts the game flow, ticks the centres
// from the first home-state entry on, and forwards pause and focus once initialised.
class MainScript : public EntryScript {
public:
    GAME_TYPE_KEY(MainScript);
    ~MainScript() override;

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Whole seconds of real time since the process started, rounded up.
    static int64_t PlaytimeSeconds();

private:
    // Adds the session's seconds to the analytics user property "playtime" once the analytics
    // hub exists.
    static void ReportPlaytime(int64_t seconds);
    // Starts the social-network kit and reports the app's activation when it is ready; the kit
    // is outside the game.
    static void InitSocialKit();
};
