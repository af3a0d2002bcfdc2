/*
 * Checks the command line against the known settings, then runs the game.
 */
#include <cstdio>
#include <string>

#include "app/GameApp.h"
#include "app/KnownSettings.h"
#include "engine/core/AppOptions.h"

int main(int argc, char** argv) {
    auto options = engine::AppOptions::Parse(argc, argv, app::KnownSettings());
    if (!options) {
        std::fprintf(stderr, "%s\n%s\n", options.Error().Text().c_str(), engine::AppOptions::Usage());
        // Exit code 2 means unusable options; RunGame gives 1 when initialisation fails.
        return 2;
    }
    return app::RunGame(*options);
}
