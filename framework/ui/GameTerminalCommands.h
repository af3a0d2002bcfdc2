#pragma once
#ifdef GAME_DEBUG
#include "framework/ui/GameTerminalHooks.h"

class ConsoleCommandRegistry;

// The development commands of the debug console: currency, tutorial switches, language,
// level and weapon unlocks. Debug builds only.
class GameTerminalCommands {
public:
    static constexpr const char* TUTORIAL_PREF = "EDITOR_TUTORIAL_ENABLED";
    static constexpr const char* TUTORIAL_STATUS_KEY = "TutorialCompleteStatus";

    static void Register(ConsoleCommandRegistry& console);
    static void SetHooks(GameTerminalHooks hooks);
    static const GameTerminalHooks& Hooks();
};
#endif
