#pragma once
#ifdef GAME_DEBUG
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/ClassKey.h"
#include "framework/ui/ConsoleCommandRegistry.h"

union SDL_Event;

namespace engine {
class SceneObject;
class UIText;
} // namespace engine

// A text console over the game in debug builds: the backquote key or F1 opens and closes it,
// typed text goes to its command line, Return runs the line, Escape closes it. It carries the
// game's development commands.
class DebugConsole : public engine::Component {
public:
    GAME_TYPE_KEY(DebugConsole);
    static constexpr int SORTING_ORDER = 30000;
    static constexpr std::size_t SHOWN_LINES = 24;

    ~DebugConsole() override;

    static DebugConsole* Instance() { return _instance; }

    void Awake() override;
    void OnDestroy() override;

    void HandleEvent(const SDL_Event& e);
    void SetOpen(bool open);
    bool IsOpen() const { return _open; }
    // Runs the line as if typed and entered.
    bool Submit(const std::string& line);

    ConsoleCommandRegistry& Commands() { return _commands; }
    const std::string& InputLine() const { return _input; }
    // What the overlay shows.
    std::string ShownText() const;

private:
    void BuildOverlay();
    void Refresh();
    void Forget();

    static inline DebugConsole* _instance = nullptr;
    ConsoleCommandRegistry _commands;
    std::string _input;
    bool _open = false;
    int _eventHandler = 0;
    engine::Ref<engine::SceneObject> _overlay;
    engine::Ref<engine::UIText> _text;
};
#endif
