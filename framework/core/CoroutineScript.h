#pragma once
#include <string>

#include "engine/core/RoutineHost.h"
#include "framework/core/ClassKey.h"

// The one persistent host of the game's stepped routines: they outlive the screens and objects
// that start them.
class CoroutineScript : public engine::RoutineHost {
public:
    GAME_TYPE_KEY(CoroutineScript);
    ~CoroutineScript() override;

    static CoroutineScript* Instance() { return _instance; }
    // An empty handle, and nothing started, when there is no host.
    static engine::RoutineHandle Run(engine::Routine routine, std::string name = "routine");

    void Awake() override;
    void OnDestroy() override;

private:
    static inline CoroutineScript* _instance = nullptr;
};
