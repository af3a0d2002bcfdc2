/*
 * Turns a typed line into a command call: Execute splits it, looks up the first word, checks the
 * argument count and runs the command with the rest. Echoes, complaints and command output share
 * one line buffer through Log.
 */
#ifdef GAME_DEBUG
#include "framework/ui/ConsoleCommandRegistry.h"

#include <cctype>

ConsoleCommandRegistry::ConsoleCommandRegistry() {
    // The command captures this, so the registry has to stay at the address where it was built.
    Register("help", "list the commands", 0, 0, [this](ConsoleArguments&) {
        for (const auto& [name, entry] : _commands)
            Log(name + " - " + entry.help);
    });
}

void ConsoleCommandRegistry::Register(std::string name, std::string help, int minArgs, int maxArgs,
                                      Command command) {
    _commands[std::move(name)] = Entry{std::move(help), minArgs, maxArgs, std::move(command)};
}

bool ConsoleCommandRegistry::Has(std::string_view name) const {
    return _commands.find(name) != _commands.end();
}

bool ConsoleCommandRegistry::Execute(std::string_view line) {
    std::vector<std::string> words = Split(line);
    // A blank line is not even echoed.
    if (words.empty())
        return false;
    Log("> " + std::string(line));
    auto it = _commands.find(words.front());
    if (it == _commands.end()) {
        Log("unknown command " + words.front());
        return false;
    }
    // Drops the command name, so argument 0 is the first word after it and the name is not
    // counted.
    words.erase(words.begin());
    const int count = static_cast<int>(words.size());
    const Entry& entry = it->second;
    if (count < entry.minArgs || count > entry.maxArgs) {
        Log(it->first + " takes " + std::to_string(entry.minArgs) + " to " + std::to_string(entry.maxArgs) +
            " arguments");
        return false;
    }
    ConsoleArguments args(std::move(words));
    // Copied: a command may register others and move the table.
    const Command command = entry.command;
    command(args);
    return true;
}

void ConsoleCommandRegistry::Log(std::string line) {
    // At 200 lines the oldest makes room for the new one.
    if (_lines.size() >= MAX_LINES)
        _lines.erase(_lines.begin());
    _lines.push_back(std::move(line));
}

std::vector<std::string> ConsoleCommandRegistry::Split(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (char c : line) {
        if (c == '"') {
            // A quote switches the mode and is not kept. It also marks a word as begun, so ""
            // yields an empty argument, and ab"c d" yields the single word abc d. An unclosed
            // quote runs to the end of the line.
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has unspecified content, so it is cleared before reuse.
            word.clear();
            inWord = false;
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}
#endif
