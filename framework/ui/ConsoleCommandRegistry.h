#pragma once
#ifdef GAME_DEBUG
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/ConsoleArguments.h"

// The developer command line: commands by name with a help text and an argument count range;
// a typed line is split into words (double quotes keep spaces), checked and run. What the
// commands and the console say is kept as lines for the overlay.
class ConsoleCommandRegistry {
public:
    using Command = std::function<void(ConsoleArguments&)>;
    static constexpr std::size_t MAX_LINES = 200;

    ConsoleCommandRegistry();

    // A second command of the same name replaces the first.
    void Register(std::string name, std::string help, int minArgs, int maxArgs, Command command);
    bool Has(std::string_view name) const;
    // Runs the line; false when it named no command or its arguments were out of range.
    bool Execute(std::string_view line);
    void Log(std::string line);

    const std::vector<std::string>& Lines() const { return _lines; }
    void ClearLines() { _lines.clear(); }

    static std::vector<std::string> Split(std::string_view line);

private:
    struct Entry {
        std::string help;
        int minArgs;
        int maxArgs;
        Command command;
    };
    std::map<std::string, Entry, std::less<>> _commands;
    std::vector<std::string> _lines;
};
#endif
