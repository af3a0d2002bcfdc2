#include <iostream>
#include <string>
#include <vector>

#include "ValidateContentCommand.h"
#include "engine/core/Log.h"

// Checks the game's content folder; run by scripts/test before the tests.
int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false); // the problems are printed as lines of their own
    std::vector<std::string> args(argv + 1, argv + argc);
    return ValidateContentCommand::Run(args, std::cout);
}
